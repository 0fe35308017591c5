/*
 * Reads ring centres, marks and marble colours from the placed puzzle, has marble_solve::solve
 * turn them into ring indices, and taps those rings in order. The wrong move presses a ring,
 * releases elsewhere and checks that nothing turned. Both moves return an empty string on success
 * and a failure text otherwise.
 */
#pragma once
// The player of the placed MarbleRingsMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/marbles/MarbleRingsMinigame.h"
#include "game/puzzles/marbles/MarbleSolver.h"
#include <algorithm>

namespace room_puzzle_test {

class MarbleRingsPlayer : public PlacedPuzzleTable<MarbleRingsPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // Entry k of marks, wanted and start describes the same mark: its place, the colour it needs
    // and the colour lying there now.
    static std::vector<int> marbleTaps(game::MarbleRingsMinigame& rings) {
        std::vector<marble_solve::Point> centres, marks;
        for (const auto& r : rings.allBlocks) centres.push_back({xy(r->gameObject()).x, xy(r->gameObject()).y});
        std::vector<int> start, wanted;
        for (const auto& m : rings.finishPoints) {
            const Vec2 at = xy(m->gameObject());
            marks.push_back({at.x, at.y});
            wanted.push_back(static_cast<int>(m->marbleType));
            // Marbles are paired with marks by distance, so the order of allBalls does not matter;
            // on a tie the earlier marble stays.
            const game::MarblePiece* nearest = nullptr;
            for (const auto& b : rings.allBalls)
                if (!nearest || std::hypot(xy(b->gameObject()).x - at.x, xy(b->gameObject()).y - at.y) <
                                    std::hypot(xy(nearest->gameObject()).x - at.x, xy(nearest->gameObject()).y - at.y))
                    nearest = b.get();
            start.push_back(static_cast<int>(nearest->marbleType));
        }
        // The first ring's radius stands for every ring.
        return marble_solve::solve(centres, rings.allBlocks.at(0)->radius, rings.tolerance, marks, start, wanted);
    }
    std::string solveMarbles(engine::GameObject* o) {
        auto& rings = *o->getComponent<game::MarbleRingsMinigame>();
        const std::vector<int> taps = marbleTaps(rings);
        if (taps.empty()) return "no taps solve the rings";
        for (int r : taps) {
            tap(rings.allBlocks.at(static_cast<size_t>(r))->gameObject());
            // Outlasts the 0.2 s turn, because a tap during a turn is ignored and would put the
            // remaining taps out of step.
            wait(0.3);
        }
        return {};
    }
    std::string pressARingAndReleaseBesideIt(engine::GameObject* o) {
        auto& rings = *o->getComponent<game::MarbleRingsMinigame>();
        engine::GameObject* ring = rings.allBlocks.at(0)->gameObject();
        const float before = ring->transform().localEulerAngles().z;
        press(xy(ring));
        release(xy(o) + Vec2{0, 3.5f});
        wait(0.3);
        // The hold is checked after the wait, since it may outlast the release itself.
        if (rings.isAnimationActive) return "the back button stays held after a release that turned nothing";
        return std::abs(ring->transform().localEulerAngles().z - before) < 0.01f ? "" : "the ring turned";
    }
};

} // namespace room_puzzle_test
