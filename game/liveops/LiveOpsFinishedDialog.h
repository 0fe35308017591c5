#pragma once
// A live-event dialog shown after the player's event has ended; the
// leaderboard tells the rest, so its operations do nothing.

#include "engine/core/Behaviour.h"

namespace game {

class LiveOpsFinishedDialog : public engine::Behaviour {
public:
    void SetupDialog() {}
    void CloseButton() {}
};

} // namespace game
