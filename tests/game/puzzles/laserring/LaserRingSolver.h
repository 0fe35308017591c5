#pragma once
// The drags that lay the balls of a laser ring so that its beams join the
// wanted place pairs and every wanted place is held, found by a search over
// the balls' places: a ball may go to any place no other ball holds.

#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace laser_solve {

struct Ring {
    int places = 0;
    int beams = 0;
    std::vector<std::pair<int, int>> connections;
    std::vector<int> mustHold;
};

// Whether balls on `on` (a place per ball, ring order) make the ring.
inline bool matches(const Ring& ring, const std::vector<int>& on) {
    const size_t n = std::min(static_cast<size_t>(ring.beams), on.size());
    if (n != ring.connections.size()) return false;
    for (int p : ring.mustHold)
        if (std::find(on.begin(), on.end(), p) == on.end()) return false;
    std::vector<bool> used(n, false);
    for (size_t i = 0; i < n; ++i) {
        const int a = on[i], b = on[(i + 1) % on.size()];
        bool found = false;
        for (size_t k = 0; k < n && !found; ++k) {
            const auto [x, y] = ring.connections[k];
            if (!used[k] && ((x == a && y == b) || (x == b && y == a))) used[k] = found = true;
        }
        if (!found) return false;
    }
    return true;
}

// The (ball, place) drags, in order; empty when none are needed or none help.
inline std::vector<std::pair<int, int>> solve(const Ring& ring, const std::vector<int>& start) {
    std::map<std::vector<int>, std::pair<std::vector<int>, std::pair<int, int>>> from{{start, {start, {-1, -1}}}};
    std::deque<std::vector<int>> open{start};
    while (!open.empty()) {
        const std::vector<int> s = open.front();
        open.pop_front();
        if (matches(ring, s)) {
            std::vector<std::pair<int, int>> drags;
            for (std::vector<int> at = s; at != start; at = from.at(at).first) drags.insert(drags.begin(), from.at(at).second);
            return drags;
        }
        for (size_t b = 0; b < s.size(); ++b)
            for (int p = 0; p < ring.places; ++p) {
                if (std::find(s.begin(), s.end(), p) != s.end()) continue;
                std::vector<int> next = s;
                next[b] = p;
                if (from.emplace(next, std::pair{s, std::pair{static_cast<int>(b), p}}).second) open.push_back(next);
            }
    }
    return {};
}

} // namespace laser_solve
