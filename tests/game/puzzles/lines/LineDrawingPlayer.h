#pragma once
// The player of the placed LineDrawing: its solve and its wrong move, worked out from its authored
// data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/lines/DrawnLine.h"
#include "game/puzzles/lines/LineDrawing.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace room_puzzle_test {

class LineDrawingPlayer : public PlacedPuzzleTable<LineDrawingPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kDrawLine[] = "drawLine";

    std::string solveLines(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::LineDrawing>();
        std::map<int, engine::GameObject*> stars;
        for (const auto& h : puzzle.positions) stars[h->index] = h->gameObject();
        for (const auto& h : puzzle.positions)
            for (int wanted : h->posibleConnections) {
                if (wanted < h->index) continue;
                tap(stars[h->index]);
                tap(stars.at(wanted));
                step(2);
            }
        return {};
    }
    std::string pressOneStarAndReleaseOnAnother(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::LineDrawing>();
        press(xy(puzzle.positions.at(0)->gameObject()));
        release(xy(puzzle.positions.at(1)->gameObject()));
        step(2);
        return puzzle.lineParent->childCount() == 0 ? "" : "a line was drawn";
    }
};

} // namespace room_puzzle_test
