#pragma once
// The live event as the level-done dialog reaches it: the event settings
// (the first field gives a level's points) and the score update. There is
// no cloud table yet: the score sent last is kept for whoever reads it.

#include "game/liveops/LiveOpsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/liveops/LiveOpsField.h"

#include <vector>

namespace game {

class LiveOpsController : public engine::Behaviour {
public:
    static inline engine::Handle<LiveOpsController>& instance = liveOpsStatics.liveOpsController;

    std::vector<LiveOpsField> liveOpsList;
    int sentScore = -1; // the score TryUpdateScore sent last; -1 before any

    void awake() override;
    // The first field, or an inactive one without settings.
    const LiveOpsField& firstField() const;
    // While the event runs and its finished dialog is not due, sends
    // Constants::LiveOpsScore as the player's score.
    void TryUpdateScore();
};

} // namespace game
