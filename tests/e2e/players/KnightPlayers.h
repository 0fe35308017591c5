/*
 * Repeats a breadth-first search from the knight's current square and taps along the path it
 * finds. Each round visits at least one new square, so the outer loop ends. Squares are known by
 * their index in the parts list, which the jump lists use too.
 */
#pragma once
// The knight's tour over every square.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// From the knight's square, over the jumps, to the nearest unvisited square, until none is left.
inline void playKnight(Client& client, const Json& puzzle) {
    std::vector<std::vector<int>> jumps;
    std::vector<std::string> squareIds;
    size_t at = 0;
    for (const Json* s : e2e::partsOf(puzzle, "KnightSquare")) {
        jumps.push_back(e2e::fieldsOf(*s, "KnightSquare").at("pairPolja").get<std::vector<int>>());
        squareIds.push_back(e2e::testIdOf(*s));
        for (const Json& c : e2e::listOf(*s, "children"))
            if (e2e::componentOf(c, "KnightFigure")) at = jumps.size() - 1;
    }
    std::vector<bool> visited(jumps.size(), false);
    visited[at] = true;
    while (std::find(visited.begin(), visited.end(), false) != visited.end()) {
        // Holds the square each one was reached from and also marks it as seen; the start points
        // to itself.
        std::map<size_t, size_t> came{{at, at}};
        std::deque<size_t> open{at};
        size_t goal = at;
        while (!open.empty() && goal == at) {
            const size_t s = open.front();
            open.pop_front();
            if (!visited[s]) goal = s;
            for (int n : jumps[s])
                if (came.emplace(static_cast<size_t>(n), s).second) open.push_back(static_cast<size_t>(n));
        }
        ASSERT_NE(goal, at) << "no square is left to reach";
        std::vector<size_t> path;
        // Walks back from the goal, putting each square in front: if 5 came from 3 and 3 from the
        // start, the path is 3, 5.
        for (size_t s = goal; s != at; s = came.at(s)) path.insert(path.begin(), s);
        for (size_t s : path) {
            EXPECT_NO_THROW(client.Tap(squareIds[s]));
            client.Wait(600);
            visited[s] = true;
        }
        at = goal;
    }
}

} // namespace e2e
