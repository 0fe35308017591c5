#pragma once
// Keeps the gamepad's virtual mouse inside the screen and scrolls the room
// while the cursor touches an edge. Works in screen pixels until the UI has
// canvases. Only runs while the plain gameplay screen is the only dialog
// (always, without a UI manager) and the pointer follows the virtual mouse.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace game {

class VirtualMouseUI : public engine::Behaviour {
public:
    // Inner band kept free at the lower left and the upper right, pixels.
    static constexpr float LowMargin = 35;
    static constexpr float HighMargin = 30;

    float panCameraSpeed = 0.2f; // world units per frame at an edge
    float margin = 50;           // width of the edge band, pixels

    void lateUpdate() override;

    // The position kept inside [35, size - 30] on both axes.
    static engine::Vec2 Clamp(engine::Vec2 position, engine::Vec2 size);
    // The camera request for a cursor at `position`: one step per touched edge.
    engine::Vec3 EdgeScroll(engine::Vec2 position, engine::Vec2 size) const;
};

} // namespace game
