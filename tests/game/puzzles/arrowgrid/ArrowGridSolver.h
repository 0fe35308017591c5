#pragma once
// The shortest run of arrow taps that brings every tile of an arrow grid to
// its finishing cell, found breadth first on a model of its own (a row shift
// moves a row's tiles one place left or right, cyclically, a column shift one
// place up or down), for the tests that play a placed grid. Arrows: row,
// column and direction (0 left, 1 right, 2 up, 3 down).
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <queue>
#include <vector>

namespace arrow_grid {

struct Arrow {
    int row, column, direction;
};
using Cells = std::vector<std::array<int, 2>>; // each tile's (row, column)

inline Cells tapped(Cells cells, const Arrow& a) {
    const bool byRow = a.direction < 2;
    const int line = byRow ? a.row : a.column;
    const size_t along = byRow ? 1 : 0;
    std::vector<size_t> tiles;
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i][1 - along] == line) tiles.push_back(i);
    std::stable_sort(tiles.begin(), tiles.end(), [&](size_t x, size_t y) { return cells[x][along] < cells[y][along]; });
    std::vector<int> places;
    for (size_t i : tiles) places.push_back(cells[i][along]);
    const bool forward = a.direction == 1 || a.direction == 3;
    const size_t n = tiles.size();
    for (size_t k = 0; k < n; ++k) cells[tiles[k]][along] = places[forward ? (k + 1) % n : (k + n - 1) % n];
    return cells;
}

// The arrow indexes to tap, in order; none when no run of taps solves it.
inline std::optional<std::vector<size_t>> solve(const Cells& start, const Cells& finish,
                                                const std::vector<Arrow>& arrows) {
    std::map<Cells, std::vector<size_t>> seen{{start, {}}};
    std::queue<Cells> open;
    open.push(start);
    while (!open.empty()) {
        const Cells at = open.front();
        open.pop();
        if (at == finish) return seen[at];
        for (size_t k = 0; k < arrows.size(); ++k) {
            Cells next = tapped(at, arrows[k]);
            if (seen.count(next)) continue;
            std::vector<size_t> path = seen[at];
            path.push_back(k);
            seen.emplace(next, std::move(path));
            open.push(std::move(next));
        }
    }
    return std::nullopt;
}

} // namespace arrow_grid
