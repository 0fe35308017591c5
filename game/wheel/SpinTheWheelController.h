#pragma once
// Whether the wheel of fortune may spin: one free spin every 12 hours (the
// moment of the last one stored as "timeOfLastFreeSpin", a local date in
// its binary form), else a spin for a rewarded video when one is ready,
// else locked with a countdown that ticks every second. The first
// evaluation comes 3 s after start; the wheel is Disabled before it.

#include "game/wheel/WheelStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/util/DateTime.h"

#include <string>

namespace game {

class SpinTheWheelController : public engine::Behaviour {
public:
    enum class WheelState { Disabled = 0, FreeSpinAvailable = 1, VideoAvailable = 2, TimeLocked = 3 };

    static inline engine::Handle<SpinTheWheelController>& instance = wheelStatics.spinTheWheelController;
    static constexpr const char* kLastFreeSpinKey = "timeOfLastFreeSpin";
    static constexpr const char* kVideoPlacement = "SpinAgain";
    static constexpr int secondsBetweenFreeSpins = 43200;

    WheelState wheelState = WheelState::Disabled;
    engine::Event<> wheelStateChanged;
    engine::Event<> wheelTimeChanged;
    engine::DateTime timeOfLastFreeSpin;
    engine::DateTime timeOfNewAvailableSpin;
    double secondsToNewSpin = 0;

    void awake() override { instance = this; }
    void start() override;
    void onDestroy() override;

    void CheckSpinState();
    void CountdownStep();
    void MainSpinButtonClicked();
    engine::DateTime GetTimeOfNextAvailableFreeSpin() const;
    // The main-menu button's label: "11h:59m" from an hour on, else "59m:59s".
    static std::string CountdownText(double secondsLeft);
};

} // namespace game
