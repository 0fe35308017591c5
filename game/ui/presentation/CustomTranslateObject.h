#pragma once
// Moves targetObject to the place of the active half of a two-scene level
// (targetPosition1 for the first, targetPosition2 for the second): at once
// with moveInstantly, else at moveSpeed units a second until within 0.01.
// CheckPosition runs when it starts and every 0.5 s after; a check while a
// move runs only gives that move its new target, so the object never moves
// more than once a frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace game {

class CustomTranslateObject : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> targetObject, targetPosition1, targetPosition2;
    engine::Vec3 vectargetPosition1{}, vectargetPosition2{};
    float moveSpeed = 5;
    bool moveInstantly = false;

    void CheckPosition();
    void start() override;

private:
    void moveTo(engine::Vec3 target);
    engine::Routine Move();
    engine::RoutineHandle move_;
    engine::Vec3 target_{};
};

} // namespace game
