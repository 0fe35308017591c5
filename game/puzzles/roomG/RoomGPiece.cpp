/*
 * Gives the dragged pieces a drawing order and a collider switch, both doing nothing when the
 * piece lacks that component.
 */
#include "game/puzzles/roomG/RoomGPiece.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

void RoomGPiece::start() { mySpriteRenderer_ = gameObject()->getComponentInChildren<engine::SpriteRenderer>(true); }

void RoomGPiece::SetMySpriteRendererOrder(int order) {
    // A caller may set the order before this piece has started, so the renderer is looked up here
    // when it is not yet known.
    if (!mySpriteRenderer_.get()) start();
    if (engine::SpriteRenderer* r = mySpriteRenderer_.get()) r->sortingOrder = order;
}

void RoomGPiece::SetColliderEnabled(bool on) {
    if (auto* c = gameObject()->getComponent<engine::Collider2D>()) c->setEnabled(on);
}

bool RoomGPiece::ColliderEnabled() const {
    const auto* c = gameObject()->getComponent<engine::Collider2D>();
    return c && c->enabled();
}

} // namespace game
