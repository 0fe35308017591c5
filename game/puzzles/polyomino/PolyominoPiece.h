#pragma once
// One piece of the polyomino board, on an object with a 2D (polygon)
// collider: `points` are children at the centre of each of its cells;
// `occupiedSlots` the slots it covers while placed; `startPosition` its local
// position at wake, where it goes back to. Its sprites, its cells' included,
// take the sorting order it is given.

#include "game/puzzles/polyomino/PolyominoSlot.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <vector>

namespace game {

class PolyominoPiece : public engine::Behaviour {
public:
    std::vector<engine::Handle<PolyominoSlot>> occupiedSlots;
    engine::Vec3 startPosition{};
    std::vector<engine::Handle<engine::GameObject>> points;

    void awake() override;
    void SetMySpriteRendererOrder(int order);
    void ResetToStart();
    void AddSlot(PolyominoSlot* slot);
    void ClearSlots() { occupiedSlots.clear(); }
    const std::vector<engine::Handle<PolyominoSlot>>& OccupiedSlots() const { return occupiedSlots; }
};

} // namespace game
