/*
 * Fills the reward dialog from a bundle left in a shared slot and closes it by either of its
 * buttons. Enabling hooks the back button first and then reads the slot, so the slot has to be set
 * before the dialog is enabled. Disabling unhooks the button and empties the slot; destroying
 * unhooks as well.
 */
#include "game/liveops/templates/KinoaRewardDialog.h"

#include "engine/ui/Canvas.h"
#include "game/economy/EconomyStatics.h"
#include "game/economy/PurchasableItem.h"
#include "game/economy/RewardableItem.h"
#include "game/liveops/templates/TemplatesStatics.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"

#include <string>

namespace game {

void KinoaRewardDialog::onEnable() {
    if (InputManager* input = InputManager::instance.get()) input->systemBackButton.add(this, &KinoaRewardDialog::BackButton);
    // The local shared_ptr keeps the bundle alive while the cells are filled, even if the slot is
    // emptied meanwhile.
    if (const std::shared_ptr<RewardableItem> bundle = TemplatesConstants::rewardableItemStaticKinoa) {
        SetUpMultipleReward(*bundle);
        return;
    }
    using Type = PurchasableItem::ItemType;
    const std::shared_ptr<PurchasableItem> last = EconomyConstants::purchasableItemStatic;
    // Without a bundle, either live-ops purchase type leaves the dialog open but unfilled; no
    // purchase, or one of another type, closes it.
    if (!last || (last->itemType != Type::Kinoa_Purchase && last->itemType != Type::Kinoa_Purchase_SoftBiling))
        UIManager::Close(DialogIDs::RewardDialogKinoa);
}

void KinoaRewardDialog::SetUpMultipleReward(const RewardableItem& bundle) {
    // All four parts are hidden first, so a reward absent from this bundle does not linger from an
    // earlier showing.
    for (const auto* part : {&rewardCoins, &rewardHints, &rewardSkips, &rewardRemoveAds})
        if (engine::GameObject* o = part->get()) o->setActive(false);
    auto show = [](const engine::Handle<engine::GameObject>& part, const engine::Handle<engine::UiText>& text, int amount) {
        if (engine::GameObject* o = part.get()) o->setActive(true);
        if (engine::UiText* t = text.get()) t->text = std::to_string(amount);
    };
    // Entries of one type share a text and are not summed: coins 50 followed by coins 20 leave
    // "20".
    for (const RewardableItem::Reward& r : bundle.rewards) {
        switch (r.itemType) {
        case EconomyItemType::Coins: show(rewardCoins, rewardAmount_coins_Text, r.amount); break;
        case EconomyItemType::Hints: show(rewardHints, rewardAmount_hints_Text, r.amount); break;
        case EconomyItemType::Skips: show(rewardSkips, rewardAmount_skips_Text, r.amount); break;
        default: break;
        }
    }
    if (bundle.adsRemoved)
        if (engine::GameObject* o = rewardRemoveAds.get()) o->setActive(true);
    engine::Canvas::forceUpdateCanvases();
    // The method is named by string, so renaming RefreshCanvas means changing this argument too.
    invoke("RefreshCanvas", 0.1f);
}

void KinoaRewardDialog::RefreshCanvas() { engine::Canvas::forceUpdateCanvases(); }

void KinoaRewardDialog::CollectButton() { UIManager::Close(DialogIDs::RewardDialogKinoa); }

void KinoaRewardDialog::BackButton() { UIManager::Close(DialogIDs::RewardDialogKinoa); }

void KinoaRewardDialog::stopListening() {
    if (InputManager* input = InputManager::instance.get()) input->systemBackButton.removeAll(this);
}

void KinoaRewardDialog::onDisable() {
    stopListening();
    // Left filled, the slot would show this bundle again at the next opening.
    TemplatesConstants::rewardableItemStaticKinoa = nullptr;
}

void KinoaRewardDialog::onDestroy() { stopListening(); }

} // namespace game
