#pragma once
// The player of the placed MovingDotsMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/dots/MovingDot.h"
#include "game/puzzles/dots/MovingDotsMinigame.h"
#include <algorithm>

namespace room_puzzle_test {

class MovingDotsPlayer : public PlacedPuzzleTable<MovingDotsPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    std::string solveDots(engine::GameObject* o) {
        auto& dots = *o->getComponent<game::MovingDotsMinigame>();
        for (const auto& h : dots.circles) {
            tap(dots.stopButton.get());
            const float mark = h->finishPos->transform().position().y;
            for (int i = 0; i < 60 * 20 && std::abs(h->circle->transform().position().y - mark) > 0.3f; ++i) step();
            tap(dots.stopButton.get());
            if (!h->IsStopped()) return h->gameObject()->name() + " did not stop";
        }
        return {};
    }
    std::string stopEveryDotAtOnce(engine::GameObject* o) {
        auto& dots = *o->getComponent<game::MovingDotsMinigame>();
        for (size_t k = 0; k < dots.circles.size(); ++k) {
            tap(dots.stopButton.get());
            tap(dots.stopButton.get());
        }
        for (const auto& h : dots.circles)
            if (!same(xy(h->circle.get()), xy(h->startPos.get()))) return h->gameObject()->name() + " did not go back";
        return dots.currentIndex() == 0 ? "" : "the first dot is not the next to play";
    }
};

} // namespace room_puzzle_test
