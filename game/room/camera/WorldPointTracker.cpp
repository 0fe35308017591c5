/*
 * Computes a sprite corner in world space, moves its own object there and widens the recorded
 * extremes, with the corner at start as the baseline.
 */
#include "game/room/camera/WorldPointTracker.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace game {

engine::Vec3 WorldPointTracker::CornerPosition() const {
    const engine::SpriteRenderer* renderer = sprite.get();
    // Without a renderer the object's own position serves as the corner, so it stays where it is.
    if (!renderer) return gameObject()->transform().position();
    const engine::Transform& t = renderer->gameObject()->transform();
    engine::Vec2 size{};
    if (auto image = renderer->sprite()) size = image->worldSize();
    const float sx = corner == Corner::top_left || corner == Corner::bot_left ? -0.5f : 0.5f;
    const float sy = corner == Corner::bot_right || corner == Corner::bot_left ? -0.5f : 0.5f;
    const engine::Vec3 scale = t.lossyScale();
    // A 2 by 1 sprite at (5, 3) with scale 1 has its top_left corner at (4, 3.5). Without an image
    // the size is zero and the result is the sprite's position.
    return t.position() + engine::Vec3{sx * size.x * scale.x, sy * size.y * scale.y, 0};
}

void WorldPointTracker::start() {
    startPosition = CornerPosition();
    worldPosition = startPosition;
    gameObject()->transform().setPosition(startPosition);
}

void WorldPointTracker::update() {
    worldPosition = CornerPosition();
    gameObject()->transform().setPosition(worldPosition);
    const engine::Vec3 d = worldPosition - startPosition;
    // The extremes only widen: x offsets of 0.3 and then -0.2 leave a maximum of 0.3 and a minimum
    // of -0.2.
    maxMovement = {std::max(maxMovement.x, d.x), std::max(maxMovement.y, d.y), 0};
    minMovement = {std::min(minMovement.x, d.x), std::min(minMovement.y, d.y), 0};
}

} // namespace game
