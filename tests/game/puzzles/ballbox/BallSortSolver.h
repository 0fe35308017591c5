#pragma once
// The drops that sort a ball box, found by a breadth-first search over its
// states: each group's positions holding a ball's index or -1. A drop takes
// a ball into the first empty position of a group that is not full; the
// box is sorted when every group but the last holds only its own index.

#include <algorithm>
#include <map>
#include <queue>
#include <utility>
#include <vector>

namespace ball_sort {

using Boxes = std::vector<std::vector<int>>;
struct BallMove {
    size_t from, position, to;
};

// The shortest list of drops that sorts `start` for the groups' `wanted`
// indices; empty when none does.
inline std::vector<BallMove> sortBalls(const Boxes& start, const std::vector<int>& wanted) {
    auto done = [&](const Boxes& b) {
        for (size_t g = 0; g + 1 < b.size(); ++g)
            for (int ball : b[g])
                if (ball != wanted[g]) return false;
        return true;
    };
    std::map<Boxes, std::pair<Boxes, BallMove>> cameFrom;
    std::queue<Boxes> open;
    open.push(start);
    cameFrom[start] = {start, {0, 0, 0}};
    while (!open.empty()) {
        const Boxes b = open.front();
        open.pop();
        if (done(b)) {
            std::vector<BallMove> moves;
            for (Boxes at = b; at != start; at = cameFrom[at].first) moves.insert(moves.begin(), cameFrom[at].second);
            return moves;
        }
        for (size_t from = 0; from < b.size(); ++from)
            for (size_t p = 0; p < b[from].size(); ++p) {
                if (b[from][p] < 0) continue;
                for (size_t to = 0; to < b.size(); ++to) {
                    auto free = std::find(b[to].begin(), b[to].end(), -1);
                    if (free == b[to].end()) continue;
                    Boxes next = b;
                    next[to][static_cast<size_t>(free - b[to].begin())] = b[from][p];
                    next[from][p] = -1;
                    if (cameFrom.count(next)) continue;
                    cameFrom[next] = {b, {from, p, to}};
                    open.push(next);
                }
            }
    }
    return {};
}

} // namespace ball_sort
