#pragma once
// What a replayed action's target is to the input it gets: a room object
// (a 2D collider and no UI handler on it or above it), taken by the game's
// input hub through a 2D point query; or a UI object, taken by the event
// system. Both receive the same injected touch; these tests only choose
// the checks and time base that come before it. Main thread only.

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game::testing {

class ReplayTargets {
public:
    static bool IsPhysicsObject(const engine::GameObject& object);
    // The object or an ancestor has an enabled UI pointer handler.
    static bool HasEventSystemHandler(const engine::GameObject& object);
    // The object itself takes UI drags.
    static bool HasUIDragHandlers(const engine::GameObject& object);
    static bool IsUnderCanvas(const engine::GameObject& object);
    // A physics object without a UI handler.
    static bool IsScreenSimTarget(const engine::GameObject* object);
    // A 2D collider lies under the screen point (main or adapter camera).
    static bool HitsCollider(engine::Vec2 screen);
    // A UI graphic lies under the screen point.
    static bool HitsUi(engine::Vec2 screen);
};

} // namespace game::testing
