#pragma once
// The player of the placed CupboardSliders: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/sliders/CupboardSliders.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace room_puzzle_test {

class CupboardSlidersPlayer : public PlacedPuzzleTable<CupboardSlidersPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceReleaseLow[] = "pieceRelease";

    // Drags the slider so that its marker moves by `dy` in the world.
    void slide(game::CupboardSlider& s, float dy) {
        const Vec2 at = xy(s.gameObject());
        drag(at, at + Vec2{0, dy});
    }
    static float gap(const game::CupboardSlider& s) {
        return s.slider_FinalPos->transform().position().y - s.FinishPos->transform().position().y;
    }
    std::string solveSliders(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::CupboardSliders>()->sliders) {
            slide(*h, gap(*h));
            if (!h->isOnPosition) return h->gameObject()->name() + " was let go off its mark";
        }
        return {};
    }
    // A slider let go beyond its mark does not count.
    std::string letASliderGoPastItsMark(engine::GameObject* o) {
        game::CupboardSlider& s = *o->getComponent<game::CupboardSliders>()->sliders.at(0);
        slide(s, gap(s) + (gap(s) > 0 ? 0.6f : -0.6f));
        return s.isOnPosition ? "a slider let go past its mark counts" : "";
    }
};

} // namespace room_puzzle_test
