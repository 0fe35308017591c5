/*
 * Keeps a piece's two sprites on one sorting order and tests whether it lies on its slot.
 */
#include "game/puzzles/dragslot/SlotPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void SlotPiece::SetMySpriteRendererOrder(int order) {
    if (engine::SpriteRenderer* own = gameObject()->getComponent<engine::SpriteRenderer>()) own->sortingOrder = order;
    if (engine::SpriteRenderer* second = spriteRenderer.get()) second->sortingOrder = order;
}

bool SlotPiece::isOnPos() const {
    const DropSlot* slot = correctTriggerPos.get();
    if (!slot) return false;
    const engine::Vec3 d = transform().position() - slot->transform().position();
    // The limit is on the squared distance, so it allows under 0.00001 units, enough for rounding
    // only.
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

} // namespace game
