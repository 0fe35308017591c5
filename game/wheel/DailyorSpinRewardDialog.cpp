/*
 * Presents the prize that the wheel dialog left in the shared reward slot and pays it out once.
 * Enabling resets the collected mark and fills the icon and amount; the collect button and the
 * back button both end in CollectButton, which grants, closes and picks the next screen. The slot
 * has to be filled before the dialog is shown.
 */
#include "game/wheel/DailyorSpinRewardDialog.h"

#include "engine/log/Log.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/EconomyStatics.h"
#include "game/economy/ResultDialogRows.h"
#include "game/economy/RewardableItem.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"
#include "game/wheel/SpinTheWheelController.h"

namespace game {

void DailyorSpinRewardDialog::onEnable() {
    isEnabled = true;
    collected_ = false;
    if (InputManager* input = InputManager::instance.get()) input->systemBackButton.add(this, &DailyorSpinRewardDialog::BackButton);
    const RewardableItem* bundle = EconomyConstants::rewardableItemStatic.get();
    if (!bundle) {
        UIManager::Close(DialogIDs::SpinCollectRewardDialog);
        return;
    }
    if (engine::GameObject* holder = rewardHolder.get()) {
        const auto& icons = holder->children();
        // The item type's number doubles as the child index, and -1 for an empty bundle matches no
        // child, so every icon is hidden.
        const int shown = bundle->rewards.empty() ? -1 : static_cast<int>(bundle->rewards.front().itemType);
        for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->setActive(i < 3 && static_cast<int>(i) == shown);
    }
    result_rows::number(rewardAmountText, bundle->firstAmount());
}

void DailyorSpinRewardDialog::onDisable() {
    isEnabled = false;
    if (InputManager* input = InputManager::instance.get()) input->systemBackButton.removeAll(this);
}

void DailyorSpinRewardDialog::CollectButton() {
    if (collected_) return;
    // Set before the grant, so a second press while the dialog closes returns above and pays
    // nothing more.
    collected_ = true;
    if (const RewardableItem* bundle = EconomyConstants::rewardableItemStatic.get()) {
        if (EconomyManager* economy = EconomyManager::instance.get()) economy->RewardItem(*bundle, "free", "level_complete");
    } else {
        engine::Log::warning("SpinTheWheel", "the collect dialog has no bundle; nothing granted");
    }
    UIManager::Close(DialogIDs::SpinCollectRewardDialog);
    const SpinTheWheelController* wheel = SpinTheWheelController::instance.get();
    // Stopped() in the wheel dialog re-evaluates this state before it shows the prize, so the
    // value already reflects the spin just finished.
    if (wheel && wheel->wheelState == SpinTheWheelController::WheelState::TimeLocked) {
        UIManager::Close(DialogIDs::SpinTheWheelDialog);
        UIManager::Show(DialogIDs::MainMenu);
    }
}

} // namespace game
