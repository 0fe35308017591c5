#pragma once
// The cyclic shift of the arrow grid on bare cells, shared by the puzzle and
// its data check. `cells[i]` is tile i's (row, column). A shift first moves
// row `row` (left or right), then column `column` (up or down) as the rows
// then stand; a direction that is not of a step leaves that step alone. The
// tiles of a line are taken in tile order, sorted stably by their place.

#include "game/puzzles/arrowgrid/GridArrow.h"

#include <vector>

namespace game::grid {

struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// Returns, for each tile, the tile whose place it takes (itself when it stays).
std::vector<size_t> shift(std::vector<Cell>& cells, int row, int column, GridArrow::Smer smer);

} // namespace game::grid
