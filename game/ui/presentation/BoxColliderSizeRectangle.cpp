/*
 * Copies the UI rectangle's size to the box collider and shifts the collider to make up for the
 * pivot.
 */
#include "game/ui/presentation/BoxColliderSizeRectangle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"

namespace game {

void BoxColliderSizeRectangle::RefreshPosition() {
    auto* box = gameObject()->getComponent<engine::BoxCollider2D>();
    auto* rect = gameObject()->getComponent<engine::RectTransform>();
    if (!box || !rect) return;
    const engine::Vec2 size = rect->size();
    box->setSize(size);
    // Pivot (0, 0.5) on a 200 by 100 rectangle gives an offset of (100, 0).
    box->setOffset({-(rect->pivot.x - 0.5f) * size.x, -(rect->pivot.y - 0.5f) * size.y});
}

} // namespace game
