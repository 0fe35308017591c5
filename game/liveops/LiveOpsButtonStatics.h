#pragma once
// The live-event menu button's process-wide state (main thread only), kept
// across scene loads and button instances; resetGameState puts it back.

#include "game/GameState.h"

namespace game {

enum class LiveOpsButtonState { Disabled = 0, PreStart = 1, OptedIn = 2, Finished = 3 };

struct LiveOpsButtonStatics {
    LiveOpsButtonState buttonState = LiveOpsButtonState::Disabled;

    bool operator==(const LiveOpsButtonStatics&) const = default;
};

inline StateOwner<LiveOpsButtonStatics> liveOpsButtonStatics{"liveops_button"};

} // namespace game
