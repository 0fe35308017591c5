/*
 * Solves the scale from its own weights: it searches for two pairs of equal load, drags one pair
 * onto each pan and checks that both pans are full.
 */
#pragma once
// The moves of the placed BalanceScale, for the tests of its rules.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/scale/BalanceScale.h"
#include <cmath>
#include <utility>
#include <vector>

namespace room_puzzle_test {

// The rig is a virtual base, so a fixture joining several players that inherit it this way holds a
// single rig.
class BalanceScalePlayer : public virtual RoomPuzzleRig {
public:
    // Two weights against two others of the same load.
    static std::vector<size_t> balancingWeights(const game::BalanceScale& scale) {
        // With b after a and d after c no pair is tried twice, and the four indices must differ.
        // Weights 1, 4, 2, 3 give 0, 1, 2, 3, as 1 + 4 = 2 + 3.
        const auto& w = scale.allBlocks;
        for (size_t a = 0; a < w.size(); ++a)
            for (size_t b = a + 1; b < w.size(); ++b)
                for (size_t c = 0; c < w.size(); ++c)
                    for (size_t d = c + 1; d < w.size(); ++d)
                        if (c != a && c != b && d != a && d != b && w[a]->weight + w[b]->weight == w[c]->weight + w[d]->weight)
                            return {a, b, c, d};
        return {};
    }
    static Vec2 panCentre(const game::ScalePan& pan) { return xy(pan.tasCentar.get()); }
    void dropOn(game::ScaleWeight& weight, Vec2 at) { drag(xy(weight.gameObject()), at); }
    std::string solveScale(engine::GameObject* o) {
        auto& scale = *o->getComponent<game::BalanceScale>();
        const std::vector<size_t> four = balancingWeights(scale);
        if (four.empty()) return "no four weights balance";
        // The first two indices are one pair and go to desniTas, the last two go to leviTas.
        for (size_t k = 0; k < 4; ++k)
            dropOn(*scale.allBlocks[four[k]], panCentre(k < 2 ? *scale.desniTas : *scale.leviTas));
        if (!scale.desniTas->Full() || !scale.leviTas->Full()) return "the pans are not full";
        return {};
    }
};

} // namespace room_puzzle_test
