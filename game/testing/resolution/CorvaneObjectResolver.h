#pragma once
// Turns screen points and commands into tagged objects. A point goes to
// the UI first (front-most hit first), then to the 2D colliders under the
// camera's world point; the first object that has, or has an ancestor with,
// a non-empty test id wins. The engine has no 3D colliders, so there is no
// 3D step. The camera is the current adapter's replay camera when it names
// one, else the main camera. Nothing here reports errors: no event system,
// no camera or no hit gives none. Main thread only.

#include "engine/math/Vector.h"

#include <optional>
#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace game::testing {

class CorvaneTestId;
struct Command;

class CorvaneObjectResolver {
public:
    static CorvaneTestId* Resolve(engine::Vec2 screen);
    // Among everything under the point, the first id holding "drop"
    // (ignoring case), else the first; a drop area beats the dragged item.
    static CorvaneTestId* ResolveDragEnd(engine::Vec2 screen);
    // The selector when it is set (warning when ambiguous), else the target id.
    static CorvaneTestId* ResolveCommand(const Command* command);

    static CorvaneTestId* ResolveUI(engine::Vec2 screen);
    static CorvaneTestId* ResolvePhysics2D(engine::Vec2 screen);
    // UI hits in event-system order, then every 2D collider under the point;
    // each component once.
    static std::vector<CorvaneTestId*> CollectAllHitTestIds(engine::Vec2 screen);
    static CorvaneTestId* FindTestIdInParents(engine::GameObject* object);
    static engine::Camera* GetActiveCamera();
    // The screen point on the world plane z 0 seen by that camera; none without one.
    static std::optional<engine::Vec2> WorldPoint(engine::Vec2 screen);
};

} // namespace game::testing
