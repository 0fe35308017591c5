#pragma once
// The player of the placed TimingDials: its solve and its wrong move, worked out from its authored
// data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/timing/TimingDials.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace room_puzzle_test {

class TimingDialsPlayer : public PlacedPuzzleTable<TimingDialsPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // Steps until the dial turns inside [low, high] (wrapping), then taps it.
    bool tapWhen(game::TimingDial& dial, float low, float high) {
        for (int i = 0; i < 60 * 30; ++i) {
            const float a = localAngleOf(dial.gameObject());
            const bool inside = low <= high ? (a >= low && a <= high) : (a >= low || a <= high);
            if (dial.shouldRotate && inside) {
                tap(dial.gameObject());
                return true;
            }
            step();
        }
        return false;
    }
    std::string solveTiming(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::TimingDials>()->circles) {
            if (!tapWhen(*h, 345, 15)) return h->gameObject()->name() + " never turned into its window";
            if (h->shouldRotate) return h->gameObject()->name() + " did not stop";
        }
        return {};
    }
    std::string tapADialOutsideItsWindow(engine::GameObject* o) {
        game::TimingDial& dial = *o->getComponent<game::TimingDials>()->circles.at(0);
        if (!tapWhen(dial, 30, 330)) return "the first dial does not turn";
        const float a = localAngleOf(dial.gameObject());
        const bool atStart = std::abs(shorter(a, game::TimingDial::kStartAngle)) < 2;
        return atStart && dial.shouldRotate ? "" : "the dials did not start over";
    }
};

} // namespace room_puzzle_test
