#pragma once
// A shortest way to solve a free-cell board, by a breadth-first search over
// its arrangements: the cells by id with their positions, each tile's cell
// and own cell (the cell no tile stands on is free). Two cells are neighbours when they lie
// the board's smallest cell distance apart along x or y.

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <utility>
#include <vector>

namespace free_cell_test {

struct Cell {
    float x = 0, y = 0;
};
struct Tile {
    int cell = 0; // where it stands
    int own = 0;  // where it belongs
};

// The tiles to tap in turn (indices into `tiles`); empty when none are needed or none help.
inline std::vector<size_t> solve(const std::map<int, Cell>& cells, const std::vector<Tile>& tiles) {
    auto gap = [&](int a, int b) {
        const Cell p = cells.at(a), q = cells.at(b);
        return std::abs(p.x - q.x) + std::abs(p.y - q.y);
    };
    float step = 1e9f;
    for (const auto& [a, unused] : cells)
        for (const auto& [b, unused2] : cells)
            if (a != b) step = std::min(step, gap(a, b));
    using State = std::map<int, int>; // the tile on each cell, -1 on the free one
    State start;
    for (const auto& [c, unused] : cells) start[c] = -1;
    for (size_t k = 0; k < tiles.size(); ++k) start[tiles[k].cell] = static_cast<int>(k);
    auto solved = [&](const State& s) {
        for (const auto& [c, t] : s)
            if (t >= 0 && tiles[static_cast<size_t>(t)].own != c) return false;
        return true;
    };
    std::map<State, std::pair<State, int>> from; // state -> (state before, tile tapped)
    std::queue<State> open;
    open.push(start);
    from[start] = {start, -1};
    while (!open.empty()) {
        const State s = open.front();
        open.pop();
        if (solved(s)) {
            std::vector<size_t> taps;
            for (State at = s; at != start; at = from[at].first) taps.push_back(static_cast<size_t>(from[at].second));
            std::reverse(taps.begin(), taps.end());
            return taps;
        }
        const int free = std::find_if(s.begin(), s.end(), [](const auto& e) { return e.second < 0; })->first;
        for (const auto& [c, t] : s) {
            if (t < 0 || std::abs(gap(c, free) - step) > 1e-3f) continue;
            State next = s;
            std::swap(next[c], next[free]);
            if (from.emplace(next, std::pair{s, t}).second) open.push(next);
        }
    }
    return {};
}

} // namespace free_cell_test
