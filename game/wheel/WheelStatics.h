#pragma once
// The wheel's process-wide values, put back by resetGameState.

#include "engine/core/Handle.h"
#include "game/GameState.h"

#include <string>

namespace game {

class SpinTheWheelController;
class SpinTheWheelDialog;

struct WheelStatics {
    engine::Handle<SpinTheWheelController> spinTheWheelController;
    engine::Handle<SpinTheWheelDialog> spinTheWheelDialog;
    bool autoStartWheelOnEnable = false;
    bool videoReadyForSpin = false;
    std::string dailyRewardFreeOrVideo; // how the last spin was paid, for the grant's analytics
    bool collectDialogShown = false;    // the collect dialog is up

    bool operator==(const WheelStatics&) const = default;
};

inline StateOwner<WheelStatics> wheelStatics{"wheel"};

} // namespace game
