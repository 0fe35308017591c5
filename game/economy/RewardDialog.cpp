/*
 * Shows the bundle in the reward slot and grants it on collect. Unlike the purchase dialogs, the
 * goods are granted here, and disabling the dialog neither grants nor empties the slot.
 */
#include "game/economy/RewardDialog.h"

#include "engine/log/Log.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/RewardableItem.h"
#include "game/economy/ResultDialogRows.h"
#include "game/ui/UIManager.h"
#include "game/startup/notifications/NotificationsManager.h"

namespace game {

void RewardDialog::onEnable() {
    isEnabled = true;
    const RewardableItem* bundle = EconomyConstants::rewardableItemStatic.get();
    if (!bundle) {
        UIManager::Close(DialogIDs::RewardDialog);
        return;
    }
    if (engine::GameObject* holder = rewardHolder.get()) {
        const auto& icons = holder->children();
        for (std::size_t i = 0; i < icons.size(); ++i) {
            // The child's index is compared with the first entry's type number, so the icons must
            // stand in enum order: type number 1 lights child 1 alone, and a number of 3 or more
            // lights none.
            const bool shown = !bundle->rewards.empty() && static_cast<int>(bundle->rewards.front().itemType) == static_cast<int>(i) && i < 3;
            icons[i]->setActive(shown);
        }
    }
    result_rows::number(rewardAmountText, bundle->firstAmount());
}

void RewardDialog::onDisable() { isEnabled = false; }

void RewardDialog::CollectButton() {
    // Taken out of the slot before granting, so a second press finds no bundle and only logs the
    // warning.
    std::shared_ptr<RewardableItem> bundle = std::move(EconomyConstants::rewardableItemStatic);
    EconomyConstants::rewardableItemStatic = nullptr;
    if (!bundle) {
        engine::Log::warning("Economy", "the reward dialog has no bundle; nothing granted");
    } else if (EconomyManager* economy = EconomyManager::instance.get()) {
        economy->RewardItem(*bundle, "free", "level_complete");
    }
    UIManager::Close(DialogIDs::RewardDialog);
    if (NotificationsManager* notifications = NotificationsManager::instance.get()) notifications->RewardDialogClosed();
}

} // namespace game
