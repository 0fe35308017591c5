/*
 * Carries the player's answer to the first invitation: a join goes through optInToLiveEvent, which
 * the backup dialog shares, and a refusal leads to that dialog.
 */
#include "game/liveops/LiveOpsEnteranceDialog.h"

#include "engine/log/Log.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/LiveOpsController.h"
#include "game/ui/UIManager.h"

namespace game {

bool optInToLiveEvent() {
    FirebaseCustomController* backend = FirebaseCustomController::instance.get();
    if (!backend) {
        engine::Log::warning("LiveOpsEntrance", "no live-event backend; the join is not sent");
        return false;
    }
    backend->OptedInLiveOpsEvent();
    return true;
}

void LiveOpsEnteranceDialog::OptInLiveOpsEvent() {
    // The result is not used, so the dialog closes even when no backend took the join.
    optInToLiveEvent();
    UIManager::Close(DialogIDs::LiveOpsEnteranceDialog);
}

void LiveOpsEnteranceDialog::CloseButton() {
    // This dialog is closed before the backup is requested, so the second invitation does not open
    // over the first.
    UIManager::Close(DialogIDs::LiveOpsEnteranceDialog);
    UIManager::Show(DialogIDs::LiveOpsEnteranceBackupDialog);
}

bool LiveOpsEnteranceDialog::CanShowLeaderboard() const {
    const LiveOpsController* controller = LiveOpsController::instance.get();
    // Without a controller the answer is false.
    return controller && controller->CanShowLeaderboard();
}

} // namespace game
