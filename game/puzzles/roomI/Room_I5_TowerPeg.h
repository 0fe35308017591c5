#pragma once
// A peg of the ring tower; its rings are the ring components below it.
// `currentRings` is its stack as last rebuilt (RearangeRings): sorted by
// number (equal numbers keep their order) and laid out 0.65 apart upwards. A ring
// handed over (IncreaseRings) is put under the peg at once and the stack is
// rebuilt 0.1 s later. `index` tells pegs apart.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/puzzles/roomI/Room_I5_TowerRing.h"

#include <climits>
#include <vector>

namespace game {

class Room_I5_TowerPeg : public engine::Behaviour {
public:
    static constexpr int kNoRing = INT_MAX; // the top id of a peg without rings
    static constexpr float kSpacing = 0.65f;
    static constexpr float kRestackDelay = 0.1f;

    std::vector<engine::Handle<Room_I5_TowerRing>> currentRings;
    int index = 0;

    // The largest number among the rings below the peg; kNoRing without rings.
    int maxElementId() const;
    void IncreaseRings(engine::GameObject* ring);
    void RearangeRings();
    // Every ring component below the peg, in hierarchy order.
    std::vector<Room_I5_TowerRing*> Rings() const;
};

} // namespace game
