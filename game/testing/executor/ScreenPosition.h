#pragma once
// Where a scene object is on the screen, in pixels: a UI element by its
// canvas (overlay: its world pivot; camera canvas: projected by the canvas's
// camera; a canvas drawn into a texture: through the mesh showing it),
// anything else projected by the main camera, else (0, 0).

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game::testing {

class ScreenPosition {
public:
    static engine::Vec2 of(const engine::GameObject& object);
    // Where a driver's pointer touches the object: a UI element at the centre
    // of its rect (its pivot may lie on an edge or outside), anything else at of().
    static engine::Vec2 touchPoint(const engine::GameObject& object);
};

} // namespace game::testing
