#pragma once
// A shortest way to solve the coin rings, by a breadth-first search over the
// arrangements: `on[place]` is the place where the coin now on `place` is
// wanted. Returns the rings to turn (indices into CoinRings::kRings).

#include "game/puzzles/coinrings/CoinRings.h"

#include <algorithm>
#include <map>
#include <queue>
#include <utility>
#include <vector>

namespace coin_rings_test {

inline std::vector<size_t> solve(const std::vector<size_t>& on) {
    using State = std::vector<size_t>;
    std::vector<size_t> solvedState(on.size());
    for (size_t p = 0; p < on.size(); ++p) solvedState[p] = p;
    std::map<State, std::pair<State, size_t>> from;
    std::queue<State> open;
    open.push(on);
    from[on] = {on, 0};
    while (!open.empty()) {
        const State s = open.front();
        open.pop();
        if (s == solvedState) {
            std::vector<size_t> turns;
            for (State at = s; at != on; at = from[at].first) turns.push_back(from[at].second);
            std::reverse(turns.begin(), turns.end());
            return turns;
        }
        for (size_t r = 0; r < game::CoinRings::kRings.size(); ++r) {
            const auto& [a, b, c] = game::CoinRings::kRings[r];
            State next = s;
            next[b] = s[a];
            next[c] = s[b];
            next[a] = s[c];
            if (from.emplace(next, std::pair{s, r}).second) open.push(next);
        }
    }
    return {};
}

} // namespace coin_rings_test
