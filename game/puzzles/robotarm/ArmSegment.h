#pragma once
// A segment of the robot arm, turning about its own pivot. Each
// RotateToNextAngle turns it smoothly to entry `currentIndex` of
// `rotationAngles` (local z, degrees) and steps the index on, wrapping; a
// turn still running is dropped without its end event. A turn blends the
// local rotation towards the target by frame time x `rotationSpeed` each
// frame until within 0.01 degrees, then sets it exactly and raises
// `checkFinishEvent`. At start the index is the entry nearest the start
// angle (a warning when it is 0.1 degrees or more off). An empty list logs
// an error at each press and never turns. A turn cut short by the close-up
// shutting ends on its angle, and its end event is raised once it opens.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <vector>

namespace game {

class ArmSegment : public engine::Behaviour {
public:
    engine::Event<> checkFinishEvent;
    std::vector<float> rotationAngles{-5, -10, -15, -20, -25, -30, -25, -20, -15, -10, -5, 0,
                                      5,  10,  15,  20,  25,  30,  25,  20,  15,  10,  5,  0};
    float rotationSpeed = 5;
    int currentIndex = 0;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    void InitializeCurrentIndex();
    void RotateToNextAngle();
    bool turning() const { return turning_; }

private:
    engine::Routine SmoothRotate(float degrees);
    void EndTurn();

    engine::RoutineHandle rotateRoutine_;
    float target_ = 0;
    bool turning_ = false;
    bool endPending_ = false;
};

} // namespace game
