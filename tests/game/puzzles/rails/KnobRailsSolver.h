#pragma once
// A search for the drags that bring every knob of a rails puzzle onto its
// target: knobs rest on the network's points, and a drag takes one knob
// along rails from its point to another, the finger held on each point of
// the way in turn (or the knob let go and pressed again at each). A way is
// taken only where the knob keeps its distance from every other knob along
// each rail, and where the finger pulling towards the next point turns it
// there: at each point the rail the knob is left on (the straight-on rail it
// turns into as it arrives, or its own) and the rail a new press puts it on
// must each be the next rail or make a right angle or more with it, so that
// it waits at the point until the pull turns it. Breadth first: the fewest
// drags.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

namespace knob_rails_solve {

struct Point {
    float x = 0, y = 0;
};

struct Network {
    std::vector<Point> points;              // by the puzzle's point index
    std::vector<std::pair<int, int>> rails; // point pairs, in the puzzle's rail order
    float minGap = 0.7f;                    // knobs keep at least this far apart
};

struct Drag {
    size_t knob = 0;
    std::vector<int> way; // the points passed, from the knob's own to where it rests
};

namespace detail {

inline float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline float length(Point a) { return std::sqrt(dot(a, a)); }
inline Point unit(Point a) {
    const float l = length(a);
    return l > 1e-5f ? Point{a.x / l, a.y / l} : Point{};
}

inline float distanceToRail(Point p, Point a, Point b) {
    const Point ab = minus(b, a);
    const float l2 = dot(ab, ab);
    const float t = l2 > 0 ? std::fmax(0.0f, std::fmin(1.0f, dot(minus(p, a), ab) / l2)) : 0.0f;
    return length(minus(p, {a.x + ab.x * t, a.y + ab.y * t}));
}

inline int otherEnd(std::pair<int, int> rail, int point) { return rail.first == point ? rail.second : rail.first; }

// The rail a knob arriving at `at` along rail `from` is left on (the game's turn at a rail's end, the finger on `at`).
inline int railLeftOn(const Network& n, int from, int at) {
    const Point travel = unit(minus(n.points[static_cast<size_t>(at)],
                                    n.points[static_cast<size_t>(otherEnd(n.rails[static_cast<size_t>(from)], at))]));
    int chosen = from;
    float best = 0.3f;
    for (size_t r = 0; r < n.rails.size(); ++r) {
        const auto rail = n.rails[r];
        if (static_cast<int>(r) == from || (rail.first != at && rail.second != at)) continue;
        const float score = dot(unit(minus(n.points[static_cast<size_t>(otherEnd(rail, at))], n.points[static_cast<size_t>(at)])), travel);
        if (score > best) {
            best = score;
            chosen = static_cast<int>(r);
        }
    }
    return chosen;
}

// Whether a knob on rail `on` at point `at` waits there while the finger pulls along rail `next`.
inline bool waitsFor(const Network& n, int on, int next, int at) {
    if (on == next) return true;
    const Point mine = minus(n.points[static_cast<size_t>(otherEnd(n.rails[static_cast<size_t>(on)], at))], n.points[static_cast<size_t>(at)]);
    const Point wanted = minus(n.points[static_cast<size_t>(otherEnd(n.rails[static_cast<size_t>(next)], at))], n.points[static_cast<size_t>(at)]);
    return dot(unit(mine), unit(wanted)) <= 1e-4f;
}

// Every point knob `k` can be dragged to from `knobs`, with the way there.
inline std::map<int, std::vector<int>> reachable(const Network& n, const std::vector<int>& knobs, size_t k) {
    auto clear = [&](int rail) {
        const auto [a, b] = n.rails[static_cast<size_t>(rail)];
        for (size_t j = 0; j < knobs.size(); ++j)
            if (j != k && distanceToRail(n.points[static_cast<size_t>(knobs[j])], n.points[static_cast<size_t>(a)],
                                         n.points[static_cast<size_t>(b)]) < n.minGap + 0.05f)
                return false;
        return true;
    };
    auto firstRailAt = [&](int point) {
        for (size_t r = 0; r < n.rails.size(); ++r)
            if (n.rails[r].first == point || n.rails[r].second == point) return static_cast<int>(r);
        return -1;
    };
    const int start = knobs[k];
    const int pressedOn = firstRailAt(start); // a press on a knob at a point puts it on this rail
    std::map<int, std::vector<int>> ways;
    if (pressedOn < 0) return ways;
    // (point, rail the knob is left on there) -> the way to it
    std::map<std::pair<int, int>, std::vector<int>> seen{{{start, pressedOn}, {start}}};
    std::queue<std::pair<int, int>> open;
    open.push({start, pressedOn});
    while (!open.empty()) {
        const auto [at, on] = open.front();
        open.pop();
        const std::vector<int> way = seen.at({at, on});
        for (size_t r = 0; r < n.rails.size(); ++r) {
            const auto rail = n.rails[r];
            if (rail.first != at && rail.second != at) continue;
            const int to = otherEnd(rail, at);
            if (to == at || !clear(static_cast<int>(r)) || !waitsFor(n, on, static_cast<int>(r), at) ||
                !waitsFor(n, firstRailAt(at), static_cast<int>(r), at))
                continue;
            if (std::find(way.begin(), way.end(), to) != way.end()) continue;
            const std::pair<int, int> next{to, railLeftOn(n, static_cast<int>(r), to)};
            if (seen.count(next)) continue;
            std::vector<int> longer = way;
            longer.push_back(to);
            seen[next] = longer;
            if (!ways.count(to)) ways[to] = longer;
            open.push(next);
        }
    }
    return ways;
}

} // namespace detail

// The fewest drags from `start` (each knob's point) to `target`; none when there is no way.
inline std::optional<std::vector<Drag>> solve(const Network& n, const std::vector<int>& start, const std::vector<int>& target) {
    using State = std::vector<int>;
    std::map<State, std::pair<State, Drag>> from{{start, {start, {}}}};
    std::queue<State> open;
    open.push(start);
    while (!open.empty()) {
        const State s = open.front();
        open.pop();
        if (s == target) {
            std::vector<Drag> drags;
            for (State at = s; at != start; at = from.at(at).first) drags.insert(drags.begin(), from.at(at).second);
            return drags;
        }
        for (size_t k = 0; k < s.size(); ++k)
            for (const auto& [to, way] : detail::reachable(n, s, k)) {
                State next = s;
                next[k] = to;
                if (from.count(next)) continue;
                from[next] = {s, Drag{k, way}};
                open.push(next);
            }
    }
    return std::nullopt;
}

} // namespace knob_rails_solve
