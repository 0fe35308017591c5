#pragma once
// The taps that put every piece of the gears puzzle into the gear, found by
// a search over the puzzle's rule: a piece outside at slot s may go in when
// no piece in the gear stands at s; a piece in the gear at slot s may come
// out when no piece outside lies at s; after either, every piece in the
// gear moves one slot on. Which piece lies where does not change the moves,
// so the search runs over the taken slots and the pieces follow.

#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace gears_solve {

struct Piece {
    bool in = false;
    int slot = 0; // where it lies: its slot on the gear, or the slot it waits outside
};

// Taps piece k; false (nothing changes) when its destination is taken.
inline bool tap(std::vector<Piece>& pieces, size_t k) {
    const int n = static_cast<int>(pieces.size());
    for (size_t j = 0; j < pieces.size(); ++j)
        if (j != k && pieces[j].slot == pieces[k].slot && pieces[j].in != pieces[k].in) return false;
    pieces[k].in = !pieces[k].in;
    for (Piece& p : pieces)
        if (p.in) p.slot = (p.slot + 1) % n;
    return true;
}

// The pieces to tap, in order; empty when none are needed or none help.
inline std::vector<size_t> solve(std::vector<Piece> pieces) {
    const int n = static_cast<int>(pieces.size());
    const uint32_t all = (1u << n) - 1;
    auto turn = [&](uint32_t in) { return ((in << 1) | (in >> (n - 1))) & all; };
    using State = std::pair<uint32_t, uint32_t>; // slots taken in the gear, slots taken outside
    State start{0, 0};
    for (const Piece& p : pieces) (p.in ? start.first : start.second) |= 1u << p.slot;
    std::map<State, std::pair<State, int>> from{{start, {start, -1}}};
    std::deque<State> open{start};
    while (!open.empty() && !from.count({all, 0})) {
        const auto [in, out] = open.front();
        open.pop_front();
        for (int s = 0; s < n; ++s) {
            const uint32_t bit = 1u << s;
            State next;
            if ((out & bit) && !(in & bit)) next = {turn(in | bit), out & ~bit};
            else if ((in & bit) && !(out & bit)) next = {turn(in & ~bit), out | bit};
            else continue;
            if (from.emplace(next, std::pair{State{in, out}, s}).second) open.push_back(next);
        }
    }
    std::vector<int> slots;
    if (!from.count({all, 0})) return {};
    for (State at{all, 0}; at != start; at = from.at(at).first) slots.insert(slots.begin(), from.at(at).second);
    std::vector<size_t> taps;
    for (int s : slots)
        for (size_t k = 0; k < pieces.size(); ++k)
            if (pieces[k].slot == s && tap(pieces, k)) {
                taps.push_back(k);
                break;
            }
    return taps;
}

} // namespace gears_solve
