/*
 * Moves the tiles of one row or column round by one place and reports where each place came from.
 * Only occupied cells take part, so gaps in a line are jumped over.
 */
#include "game/puzzles/arrowgrid/GridShift.h"

#include <algorithm>
#include <numeric>

namespace game::grid {

namespace {

// Shifts the tiles of one line by one place, cyclically; `forward` moves
// each tile to the place of the one after it (right or down).
void shiftLine(std::vector<Cell>& cells, std::vector<size_t>& from, bool byRow, int line, bool forward) {
    std::vector<size_t> tiles;
    for (size_t i = 0; i < cells.size(); ++i)
        if ((byRow ? cells[i].row : cells[i].column) == line) tiles.push_back(i);
    auto along = [&](size_t i) -> int& { return byRow ? cells[i].column : cells[i].row; };
    // Tiles come in list order, so they are sorted along the line to find neighbours.
    std::stable_sort(tiles.begin(), tiles.end(), [&](size_t a, size_t b) { return along(a) < along(b); });
    const size_t n = tiles.size();
    if (n < 2) return;
    std::vector<int> places(n);
    std::vector<size_t> owners(n);
    for (size_t k = 0; k < n; ++k) {
        places[k] = along(tiles[k]);
        owners[k] = from[tiles[k]];
    }
    for (size_t k = 0; k < n; ++k) {
        // Three tiles at columns 0, 2 and 5 move forward to 2, 5 and 0, and backward to 5, 0 and
        // 2.
        const size_t source = forward ? (k + 1) % n : (k + n - 1) % n;
        along(tiles[k]) = places[source];
        from[tiles[k]] = owners[source];
    }
}

} // namespace

std::vector<size_t> shift(std::vector<Cell>& cells, int row, int column, GridArrow::Smer smer) {
    std::vector<size_t> from(cells.size());
    // Starts as the identity, so tiles outside the shifted line keep their own place.
    std::iota(from.begin(), from.end(), size_t{0});
    if (smer == GridArrow::Smer::Desno || smer == GridArrow::Smer::Levo)
        shiftLine(cells, from, true, row, smer == GridArrow::Smer::Desno);
    if (smer == GridArrow::Smer::Dole || smer == GridArrow::Smer::Gore)
        shiftLine(cells, from, false, column, smer == GridArrow::Smer::Dole);
    return from;
}

} // namespace game::grid
