/*
 * Enabling the dialog hooks the system back button and fills the reward rows from the static
 * bundle; with no bundle it asks to be closed at once. Collecting reads the same bundle again to
 * spawn icons at those rows, so the bundle has to stay in place until onDisable drops it.
 * onDisable also clears the pending purchase, refreshes the inventory and resumes the level flow.
 */
#include "game/offers/NewSpecialOfferRewardDialog.h"

#include "engine/log/Log.h"
#include "game/economy/EconomyManager.h"
#include "game/offers/OfferUi.h"
#include "game/room/input/InputManager.h"
#include "game/ui/MoveHintsAndSkipAnimation.h"
#include "game/ui/UIManager.h"

namespace game {

using namespace offer_ui;

void NewSpecialOfferRewardDialog::listen(bool on) {
    InputManager* input = InputManager::instance.get();
    // listening_ keeps a repeated call from adding the handler twice. It stays false while there
    // is no InputManager, so a later listen(true) can still hook up.
    if (on && !listening_ && input) input->systemBackButton.add(this, &NewSpecialOfferRewardDialog::BackButton);
    if (!on && listening_ && input) input->systemBackButton.removeAll(this);
    listening_ = on && input;
}

void NewSpecialOfferRewardDialog::onEnable() {
    listen(true);
    if (!EconomyConstants::rewardableItemStatic) {
        engine::Log::warning("NewSpecialOffers", "RewardableItem is null, closing dialog");
        CloseDialog();
        return;
    }
    SetUpRewards();
}

void NewSpecialOfferRewardDialog::SetUpRewards() {
    // Hide the rows first: the same objects may still be visible from an earlier bundle, and the
    // loop below only ever turns rows on.
    for (const auto* object : {&rewardCoins, &rewardHints, &rewardSkips, &rewardRemoveAds}) show(*object, false);
    const RewardableItem& bundle = *EconomyConstants::rewardableItemStatic;
    const auto row = [](const engine::Handle<engine::GameObject>& object, const engine::Handle<engine::UiText>& label, int amount) {
        show(object, true);
        setText(label, std::to_string(amount));
    };
    // Two rewards of one type share a row and are not summed: Coins 100 followed by Coins 50
    // leaves "50" on the label.
    for (const RewardableItem::Reward& r : bundle.rewards) {
        switch (r.itemType) {
        case EconomyItemType::Coins: row(rewardCoins, rewardAmount_coins_Text, r.amount); break;
        case EconomyItemType::Hints: row(rewardHints, rewardAmount_hints_Text, r.amount); break;
        case EconomyItemType::Skips: row(rewardSkips, rewardAmount_skips_Text, r.amount); break;
        default: engine::Log::warning("NewSpecialOffers", "a reward of another type is not shown"); break;
        }
    }
    show(rewardRemoveAds, bundle.adsRemoved);
}

void NewSpecialOfferRewardDialog::CollectButton() {
    MoveHintsAndSkipAnimation* icons = MoveHintsAndSkipAnimation::instance.get();
    if (const RewardableItem* bundle = EconomyConstants::rewardableItemStatic.get(); bundle && icons) {
        using Icon = MoveHintsAndSkipAnimation::IconTypes;
        for (const RewardableItem::Reward& r : bundle->rewards) {
            const engine::Handle<engine::GameObject>* from = r.itemType == EconomyItemType::Coins   ? &rewardCoins
                                                             : r.itemType == EconomyItemType::Hints ? &rewardHints
                                                                                                     : &rewardSkips;
            const Icon type = r.itemType == EconomyItemType::Coins ? Icon::coin : r.itemType == EconomyItemType::Hints ? Icon::hint : Icon::skip;
            // The icon count depends on the type and not on the amount: 10 for coins, 5 otherwise.
            // A row object that is gone yields no icons.
            if (engine::GameObject* o = from->get()) icons->SpawnIconAt(o->transform().position(), type == Icon::coin ? 10 : 5, type);
        }
    }
    CloseDialog();
}

void NewSpecialOfferRewardDialog::CloseDialog() {
    if (UIManager::instance.get()) UIManager::Close(DialogIDs::NewSpecialOfferRewardDialog);
}

void NewSpecialOfferRewardDialog::onDisable() {
    listen(false);
    EconomyConstants::rewardableItemStatic = nullptr;
    // Without an EconomyManager the static flag still has to be reset by hand, or it would outlive
    // this dialog.
    if (EconomyManager* economy = EconomyManager::instance.get()) {
        economy->ClearPendingPurchaseData();
        economy->refreshInventory.raise();
    } else {
        EconomyConstants::pendingPurchaseFromNewSpecialOffer = false;
    }
    continueLevelFlowIfFromLevelEnd();
}

// Does nothing when onDisable has already removed the handler.
void NewSpecialOfferRewardDialog::onDestroy() { listen(false); }

} // namespace game
