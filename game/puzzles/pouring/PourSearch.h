#pragma once
// The shortest list of moves (from, to) between containers of layers that
// reaches a goal: a breadth-first search over whole states. `pour(state, a,
// b)` gives the state after moving from a to b, or none when the move is
// refused; `done(state, start)` says whether the goal stands. Stops at
// `bound` states seen (then `gaveUp`, when given, is set).

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

namespace game::pouring {

using Layers = std::vector<std::vector<int>>;
using Moves = std::vector<std::pair<int, int>>;

template <class Pour, class Done>
std::optional<Moves> shortestMoves(const Layers& start, Pour pour, Done done, std::size_t bound = 200000,
                                   bool* gaveUp = nullptr) {
    if (gaveUp) *gaveUp = false;
    std::map<Layers, std::pair<Layers, std::pair<int, int>>> cameFrom;
    std::queue<Layers> open;
    cameFrom[start] = {};
    open.push(start);
    while (!open.empty()) {
        Layers now = open.front();
        open.pop();
        if (done(now, start)) {
            Moves way;
            for (Layers at = now; at != start;) {
                const auto& [before, move] = cameFrom.at(at);
                way.push_back(move);
                at = before;
            }
            std::reverse(way.begin(), way.end());
            return way;
        }
        for (std::size_t a = 0; a < now.size(); ++a)
            for (std::size_t b = 0; b < now.size(); ++b) {
                if (a == b) continue;
                std::optional<Layers> next = pour(now, a, b);
                if (!next || cameFrom.count(*next)) continue;
                if (cameFrom.size() >= bound) {
                    if (gaveUp) *gaveUp = true;
                    return std::nullopt;
                }
                cameFrom[*next] = {now, {static_cast<int>(a), static_cast<int>(b)}};
                open.push(std::move(*next));
            }
    }
    return std::nullopt;
}

} // namespace game::pouring
