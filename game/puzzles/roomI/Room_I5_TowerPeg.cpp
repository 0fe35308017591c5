/*
 * Reads a peg's rings from the hierarchy at each query, so a ring handed over counts at once,
 * while `currentRings` and the layout follow only when the delayed restack runs.
 */
#include "game/puzzles/roomI/Room_I5_TowerPeg.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {

std::vector<Room_I5_TowerRing*> Room_I5_TowerPeg::Rings() const {
    std::vector<Room_I5_TowerRing*> rings = gameObject()->getComponentsInChildren<Room_I5_TowerRing>(true);
    return rings;
}

int Room_I5_TowerPeg::maxElementId() const {
    const std::vector<Room_I5_TowerRing*> rings = Rings();
    if (rings.empty()) return kNoRing;
    int best = rings.front()->number;
    for (const Room_I5_TowerRing* r : rings) best = std::max(best, r->number);
    return best;
}

void Room_I5_TowerPeg::IncreaseRings(engine::GameObject* ring) {
    if (!ring) return;
    ring->setParent(gameObject(), true);
    // The restack is called by name, so renaming the method means changing this string too.
    invoke("RearangeRings", kRestackDelay);
}

void Room_I5_TowerPeg::RearangeRings() {
    std::vector<Room_I5_TowerRing*> rings = Rings();
    std::stable_sort(rings.begin(), rings.end(),
                     [](const Room_I5_TowerRing* a, const Room_I5_TowerRing* b) { return a->number < b->number; });
    currentRings.assign(rings.begin(), rings.end());
    engine::Log::info("TowerPeg", "Tablet " + std::to_string(rings.size()));
    // Slot k stands at k times 0.65: the third ring (k = 2) sits at local y 1.3.
    for (size_t k = 0; k < rings.size(); ++k)
        rings[k]->transform().setLocalPosition({0, kSpacing * static_cast<float>(k), 0});
}

} // namespace game
