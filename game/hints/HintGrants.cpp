/*
 * Ties a grant function and the test that picks its packs to special offers, registered under
 * "hints". The test looks for the marker anywhere in the in-app purchase key.
 */
#include "game/hints/HintGrants.h"

#include "engine/log/Log.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/GrantHandlers.h"
#include "game/hints/QuenbyHelpController.h"
#include "game/ui/UIManager.h"

#include <memory>

namespace game {

namespace {

bool isHelperPack(const PurchasableItem& item) { return item.inAppPurchaseKey.find("quenby_help") != std::string::npos; }

// Ad removal and the inventory refresh run on each delivery; only the purchase dialog depends on
// the controller. With no controller in the scene the dialog is still prepared, and the result is
// true on both paths.
bool grantHelperPack(EconomyManager& economy, const PurchasableItem& item) {
    if (item.removeAds) economy.GrantAdRemoval();
    // A repeated delivery (a restore) neither renews the helper nor shows the dialog again.
    QuenbyHelpController* quenby = QuenbyHelpController::instance.get();
    if (!quenby || quenby->HelpBought()) {
        EconomyConstants::purchasableItemStatic = std::make_shared<PurchasableItem>(item);
        EconomyConstants::rewardableItemStatic = nullptr;
        if (UIManager::instance.get()) UIManager::Show(DialogIDs::SuccessfulPurchaseDialog);
        else engine::Log::warning("Hints", "no dialog bus: the helper's purchase dialog is not shown");
    }
    economy.refreshInventory.raise();
    return true;
}

} // namespace

void registerHintGrants() {
    GrantHandlers::add(PurchasableItem::ItemType::SpecialOffer, "hints", grantHelperPack, isHelperPack);
}

} // namespace game
