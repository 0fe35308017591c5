#pragma once
// One dial of a timing game. From a start angle of 60 degrees it turns
// clockwise at `speed` degrees per second while `shouldRotate` is set; each
// frame it notes whether its angle lies in the window 335..25 degrees (ends
// included). The time it spends in the window is summed; each `interval` of
// it fires the dial's window reaction (by `kazaljke`: 0, 1, 2) and raises
// `checkFinishEvent`. A press while it turns raises `intEvent` with its
// index `kazaljke`.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/PersistentCall.h"

namespace game {

class TimingDial : public engine::Behaviour {
public:
    static constexpr float kStartAngle = 60.0f;
    static constexpr float kWindowLow = 335.0f;
    static constexpr float kWindowHigh = 25.0f;

    bool clickEnabled = true; // carried for data; no rule reads it
    bool allFinished = false; // carried for data; no rule reads it
    bool shouldRotate = false;
    bool onPosition = false;
    float speed = 0;
    float totalRotation = 0;
    int kazaljke = 0;
    float timer = 0;
    float interval = 1;
    engine::PersistentCallList checkFinishEvent;
    engine::Event<int> intEvent;

    void start() override { SetUpStartPosition(); }
    void update() override;

    void Pressed();
    void SetUpStartPosition();
    void CheckFinish();
    void AllFinished() { allFinished = true; }
    float angle() const;
    static bool InWindow(float degrees) { return degrees <= kWindowHigh || degrees >= kWindowLow; }
};

} // namespace game
