#pragma once
// The player of the placed ArrowGridMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/arrowgrid/ArrowGridMinigame.h"
#include "game/puzzles/arrowgrid/ArrowGridSolver.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace room_puzzle_test {

class ArrowGridPlayer : public PlacedPuzzleTable<ArrowGridPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceRelease[] = "PieceRelease";

    static std::vector<game::GridArrow*> arrowsOf(engine::GameObject* o) {
        return o->getComponentsInChildren<game::GridArrow>();
    }
    std::string solveGrid(engine::GameObject* o) {
        auto* grid = o->getComponent<game::ArrowGridMinigame>();
        arrow_grid::Cells start, finish;
        for (const auto& h : grid->puzlePieces) {
            start.push_back({h->red, h->kolona});
            finish.push_back({h->finishRed, h->finishKolona});
        }
        std::vector<arrow_grid::Arrow> model;
        const std::vector<game::GridArrow*> arrows = arrowsOf(o);
        for (const game::GridArrow* a : arrows) model.push_back({a->red, a->kolona, static_cast<int>(a->smer)});
        const auto taps = arrow_grid::solve(start, finish, model);
        if (!taps) return "no run of arrow taps solves the authored grid";
        for (size_t k : *taps) tap(arrows[k]->gameObject());
        for (const auto& h : grid->puzlePieces)
            if (!h->isFinish()) return h->gameObject()->name() + " is not on its finishing cell";
        return {};
    }
    // A press on an arrow let go over empty space shifts nothing.
    std::string letAnArrowGoOverNothing(engine::GameObject* o) {
        auto* grid = o->getComponent<game::ArrowGridMinigame>();
        std::vector<std::pair<int, int>> before;
        for (const auto& h : grid->puzlePieces) before.emplace_back(h->red, h->kolona);
        engine::GameObject* arrow = arrowsOf(o).at(0)->gameObject();
        press(xy(arrow));
        moveTo(xy(o) + Vec2{0, 4.5f});
        release(xy(o) + Vec2{0, 4.5f});
        for (size_t k = 0; k < before.size(); ++k)
            if (before[k] != std::pair{grid->puzlePieces[k]->red, grid->puzlePieces[k]->kolona})
                return "a release over nothing shifted the grid";
        return {};
    }
};

} // namespace room_puzzle_test
