/*
 * Keeps a piece's home position, its draw order and its list of covered slots. ResetToStart
 * empties only that list; `occupiedBy` in the slots is left to the board, which clears it first.
 */
#include "game/puzzles/polyomino/PolyominoPiece.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace game {

void PolyominoPiece::awake() { startPosition = transform().localPosition(); }

void PolyominoPiece::SetMySpriteRendererOrder(int order) {
    for (auto* sprite : gameObject()->getComponentsInChildren<engine::SpriteRenderer>(true)) sprite->sortingOrder = order;
}

void PolyominoPiece::ResetToStart() {
    transform().setLocalPosition(startPosition);
    ClearSlots();
}

void PolyominoPiece::AddSlot(PolyominoSlot* slot) {
    const engine::Handle<PolyominoSlot> h(slot);
    // Adding the same slot twice keeps one entry.
    if (std::find(occupiedSlots.begin(), occupiedSlots.end(), h) == occupiedSlots.end()) occupiedSlots.push_back(h);
}

} // namespace game
