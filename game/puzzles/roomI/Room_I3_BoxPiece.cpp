/*
 * Sets the sorting order on the sprite renderer of the piece's own object; without one, nothing
 * changes.
 */
#include "game/puzzles/roomI/Room_I3_BoxPiece.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void Room_I3_BoxPiece::SetMySpriteRendererOrder(int order) {
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

} // namespace game
