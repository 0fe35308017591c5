/*
 * Hooks the battle pass into the granting of store items. Registration adds a handler for durable
 * items that carry the pass's remote config id, and a hook that brings an open level-done dialog
 * up to date. The handler records the pass as bought, then grants ad removal, plays the purchase
 * sound and raises the inventory event that the track dialogs listen to.
 */
#include "game/liveops/battlepass/BattlePassGrants.h"

#include "engine/core/GameObject.h"
#include "game/EngineAccess.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/GrantHandlers.h"
#include "game/economy/StoreHooks.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/liveops/battlepass/BattlePassKeys.h"
#include "game/liveops/battlepass/BattlepassCurrentStateDialog.h"
#include "game/liveops/battlepass/BattlepassLevelDoneDialog.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

bool sellsThePass(const PurchasableItem& item) { return item.remoteConfigId == EconomyManager::kBattlePassItemId; }

void unlockThePass(EconomyManager& economy, const PurchasableItem& item) {
    engine::SettingsStore& store = settingsStore();
    // Raised before the dialogs are told below, since
    // BattlepassCurrentStateDialog::CheckBattlePassBought reads it to hide its buy button.
    LiveOpsConstants::battlePassBought = true;
    // A purchase started here and not granted before brings the pass's coins,
    // shown in the success dialog; a restore or a repeated grant brings none.
    if (!store.hasKey(BattlePassKeys::kBought) && store.hasKey(BattlePassKeys::kPending)) {
        if (item.amount > 0) {
            economy.inventory.AddCoins(item.amount);
            economy.grants.push_back(
                {EconomyItemType::Coins, item.amount, EconomyManager::PurchaseTypeToSource(item.purchaseType), "battle_pass"});
        }
        economy.AddPending(item);
    }
    // Has to follow the check above: with this marker already stored, a first purchase would look
    // like a repeated grant and bring no coins.
    store.setString(BattlePassKeys::kBought, BattlePassKeys::kMarker);
    economy.LogEarnVirtualCurrencyPurchase(item);
    if (UIManager::instance.get()) UIManager::Close(DialogIDs::BuyBattlePassDialog);
    if (BattlepassLevelDoneDialog* dialog = BattlepassLevelDoneDialog::instance.get()) dialog->CheckBattlePassBought();
    if (BattlepassCurrentStateDialog* dialog = BattlepassCurrentStateDialog::instance.get()) dialog->CheckBattlePassBought();
    store.save();
}

bool grantThePass(EconomyManager& economy, const PurchasableItem& item) {
    unlockThePass(economy, item);
    economy.GrantAdRemoval();
    EconomyManager::PlayPurchaseSound();
    economy.refreshInventory.raise();
    return true;
}

} // namespace

void registerBattlePassGrants() {
    GrantHandlers::add(PurchasableItem::ItemType::DurableInApp, "battle pass", grantThePass, sellsThePass);
    // The open level-done dialog shows the track as it stands after a store grant.
    StoreHooks::onGranted("battle pass", [] {
        // A hidden dialog is skipped, because its onEnable sets the track up again when it is next
        // shown.
        if (BattlepassLevelDoneDialog* dialog = BattlepassLevelDoneDialog::instance.get(); dialog && dialog->gameObject()->activeInHierarchy())
            dialog->SetLevelProgress();
    });
}

} // namespace game
