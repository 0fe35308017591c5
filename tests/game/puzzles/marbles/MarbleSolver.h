#pragma once
// The taps that solve a set of marble rings, by a breadth-first search: a
// tap turns a ring -72 degrees and carries each marble on its circle onto
// the mark nearest to where the turn takes it. Marks and marbles are given
// by position; a state is the colour at each mark.

#include <cmath>
#include <map>
#include <queue>
#include <utility>
#include <vector>

namespace marble_solve {

struct Point {
    float x, y;
};

// Ring indices to tap in turn; empty when no sequence of up to `depth` taps solves it.
inline std::vector<int> solve(const std::vector<Point>& centres, float radius, float tolerance,
                              const std::vector<Point>& marks, const std::vector<int>& start,
                              const std::vector<int>& wanted, int depth = 12) {
    // the mark each mark's marble goes to when ring r turns (or itself)
    std::vector<std::vector<size_t>> moves(centres.size(), std::vector<size_t>(marks.size()));
    for (size_t r = 0; r < centres.size(); ++r)
        for (size_t k = 0; k < marks.size(); ++k) {
            const float x = marks[k].x - centres[r].x, y = marks[k].y - centres[r].y;
            moves[r][k] = k;
            if (std::abs(std::hypot(x, y) - radius) > tolerance) continue;
            const float a = -72 / 57.29578f;
            const Point to{centres[r].x + std::cos(a) * x - std::sin(a) * y,
                           centres[r].y + std::sin(a) * x + std::cos(a) * y};
            size_t best = 0;
            for (size_t j = 1; j < marks.size(); ++j)
                if (std::hypot(marks[j].x - to.x, marks[j].y - to.y) <
                    std::hypot(marks[best].x - to.x, marks[best].y - to.y))
                    best = j;
            moves[r][k] = best;
        }
    std::map<std::vector<int>, std::vector<int>> seen{{start, {}}};
    std::queue<std::vector<int>> open;
    open.push(start);
    while (!open.empty()) {
        const std::vector<int> s = open.front();
        open.pop();
        const std::vector<int> taps = seen[s];
        if (s == wanted) return taps;
        if (static_cast<int>(taps.size()) >= depth) continue;
        for (size_t r = 0; r < centres.size(); ++r) {
            std::vector<int> next = s;
            for (size_t k = 0; k < marks.size(); ++k)
                if (moves[r][k] != k) next[moves[r][k]] = s[k];
            if (seen.count(next)) continue;
            std::vector<int> more = taps;
            more.push_back(static_cast<int>(r));
            seen[next] = more;
            open.push(next);
        }
    }
    return {};
}

} // namespace marble_solve
