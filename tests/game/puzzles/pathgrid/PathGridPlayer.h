/*
 * Plays the path grid by tapping one field per row, the position in the path being the row and the
 * entry the field id. Both moves take the path from the component's finalList and hand it to
 * pickPath, which stops at the first field it cannot find. An empty string means success, any
 * other text says what failed.
 */
#pragma once
// The player of the placed PathMemoryGrid: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/pathgrid/PathMemoryGrid.h"
#include <cmath>
#include <utility>
#include <vector>

namespace room_puzzle_test {

class PathGridPlayer : public PlacedPuzzleTable<PathGridPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kFieldPressed[] = "field_pressed";

    static engine::GameObject* fieldAt(const game::PathMemoryGrid& grid, int row, int id) {
        for (const auto& f : grid.allBlocks)
            if (f->rowID == row && f->fieldID == id) return f->gameObject();
        return nullptr;
    }
    std::string pickPath(game::PathMemoryGrid& grid, const std::vector<int>& path) {
        for (size_t r = 0; r < path.size(); ++r) {
            engine::GameObject* f = fieldAt(grid, static_cast<int>(r), path[r]);
            if (!f) return "row " + std::to_string(r) + " has no field " + std::to_string(path[r]);
            tap(f);
        }
        return {};
    }
    std::string solvePath(engine::GameObject* o) {
        auto& grid = *o->getComponent<game::PathMemoryGrid>();
        return pickPath(grid, grid.finalList);
    }
    std::string pickAWrongLastField(engine::GameObject* o) {
        auto& grid = *o->getComponent<game::PathMemoryGrid>();
        std::vector<int> path = grid.finalList;
        // Earlier rows stay right, so the mistake comes with the last tap: a last id of 3 becomes
        // 0, and 0 becomes 1. The path must hold at least one row, since back() on an empty vector
        // is undefined.
        path.back() = path.back() == 0 ? 1 : 0;
        if (std::string why = pickPath(grid, path); !why.empty()) return why;
        if (heardCount("field_pressed_wrong") != 1) return "no field_pressed_wrong";
        if (!grid.isAnimationActive) return "the back button is free during the red flash";
        // The animation flag is read before this wait and the cleared path after it; swapping them
        // would test the wrong moment.
        wait(0.6);
        if (!grid.currentList().empty() || grid.currentRowID() != 0) return "the path did not start again";
        return fieldAt(grid, 0, 0)->child(1)->activeSelf() ? "" : "row 0 is not blue again";
    }
};

} // namespace room_puzzle_test
