#include "game/liveops/LiveOpsController.h"

namespace game {

void LiveOpsController::awake() { instance = this; }

const LiveOpsField& LiveOpsController::firstField() const {
    static const LiveOpsField none{};
    return liveOpsList.empty() ? none : liveOpsList.front();
}

void LiveOpsController::TryUpdateScore() {
    if (!firstField().eventActive || liveOpsStatics.showLiveOpsFinishedDialog) return;
    sentScore = liveOpsStatics.LiveOpsScore;
}

} // namespace game
