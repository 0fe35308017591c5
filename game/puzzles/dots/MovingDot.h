#pragma once
// One dot of the moving dots: `circle` moves up and down in local y between
// `pointA` (the upper end) and `pointB` (the lower end) at `speed` local
// units a second, turning at each end (set onto the end it reaches or
// passes, however long the frame). All four transforms share one parent.
// It is correct when `circle` lies at most 0.8 (world) from `finishPos`.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class MovingDot : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> pointA;
    engine::Handle<engine::GameObject> pointB;
    engine::Handle<engine::GameObject> startPos;
    engine::Handle<engine::GameObject> finishPos;
    engine::Handle<engine::GameObject> circle;
    float speed = 1.5f;

    static constexpr float kNear = 0.8f;

    // Starts moving, up when `up`.
    void StartMovement(bool up);
    void StopMovement();
    // Stopped, back on `startPos`.
    void ResetPosition();
    bool IsCorrect() const;
    bool IsStopped() const { return isStopped_; }
    bool goingUp() const { return goingUp_; }
    // Whether every transform is set.
    bool complete() const;

private:
    engine::Routine MoveCircle();

    bool isStopped_ = true;
    bool goingUp_ = false;
    engine::RoutineHandle move_;
};

} // namespace game
