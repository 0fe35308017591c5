/*
 * Finds each colour's chain by a breadth-first search over cells less than 1.8 apart, then traces
 * it as one press, a hold on each cell and a release. The used flags, set during the tracing, keep
 * later searches off earlier chains and stop a colour's second dot from starting a chain again.
 */
#pragma once
// The colour lines: each colour's dots joined by a chain of free cells.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each colour's dots joined by the shortest chain of free cells,
// the finger held over each cell in turn.
inline void playColourLines(Client& client, const Json& puzzle) {
    struct Cell {
        std::string id;
        float x, y;
        int colour;
        bool dot;
    };
    std::vector<Cell> cells;
    for (const Json* c : e2e::partsOf(puzzle, "ColourCell")) {
        const Json& f = e2e::fieldsOf(*c, "ColourCell");
        const Json& at = c->at("position");
        cells.push_back({e2e::testIdOf(*c), at.at(0).get<float>(), at.at(1).get<float>(), f.value("colorIndex", 0),
                         f.value("colorDot", false)});
    }
    std::vector<bool> used(cells.size(), false);
    for (size_t from = 0; from < cells.size(); ++from) {
        if (!cells[from].dot || used[from]) continue;
        std::map<size_t, size_t> back{{from, from}};
        std::queue<size_t> open;
        open.push(from);
        size_t end = from;
        while (!open.empty() && end == from) {
            const size_t at = open.front();
            open.pop();
            for (size_t n = 0; n < cells.size(); ++n) {
                // A cell already in back keeps its first link, which is the one with the fewest
                // steps.
                if (back.count(n) || used[n] || std::hypot(cells[n].x - cells[at].x, cells[n].y - cells[at].y) >= 1.8f)
                    continue;
                if (cells[n].dot && cells[n].colour != cells[from].colour) continue;
                back[n] = at;
                // A dot ends the search without being queued, so no chain runs through one.
                if (cells[n].dot) {
                    end = n;
                    break;
                }
                open.push(n);
            }
        }
        // A failed ASSERT_NE returns from the player, so path.back() below never meets an empty
        // path.
        ASSERT_NE(end, from) << "no chain for colour " << cells[from].colour;
        std::vector<size_t> path;
        for (size_t c = end; c != from; c = back[c]) path.insert(path.begin(), c);
        e2e::send(client, "press", cells[from].id);
        used[from] = true;
        for (size_t c : path) {
            client.Wait(40);
            e2e::send(client, "hold", cells[c].id);
            used[c] = true;
        }
        client.Wait(40);
        e2e::send(client, "release", cells[path.back()].id);
        client.Wait(200);
    }
}

} // namespace e2e
