#pragma once
// The sliding boards: tiles and tokens brought home by the fewest moves.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The fewest taps that bring every tile to its slot, found over the slots' links.
inline void playTileBox(Client& client, const Json& puzzle) {
    const std::vector<const Json*> slots = partsOf(puzzle, "BoxSlot");
    std::map<int, size_t> slotById;
    for (size_t k = 0; k < slots.size(); ++k) slotById[slots[k]->at("id").get<int>()] = k;
    using State = std::vector<int>; // by slot, the id of its tile; 0 for the gap
    State start, goal;
    std::vector<std::vector<size_t>> from(slots.size());
    for (size_t k = 0; k < slots.size(); ++k) {
        const Json& f = fieldsOf(*slots[k], "BoxSlot");
        start.push_back(f.contains("currentPiece") ? f.at("currentPiece").at("ref").get<int>() : 0);
        goal.push_back(f.contains("correctPiece") ? f.at("correctPiece").at("ref").get<int>() : 0);
        for (const Json& link : f.at("whereCanGo")) from[k].push_back(slotById.at(link.at("ref").get<int>()));
    }
    std::map<State, std::pair<State, size_t>> came{{start, {start, 0}}};
    std::deque<State> open{start};
    while (!open.empty() && !came.count(goal)) {
        const State s = open.front();
        open.pop_front();
        const size_t gap = static_cast<size_t>(std::find(s.begin(), s.end(), 0) - s.begin());
        for (size_t tapped : from[gap]) {
            State next = s;
            std::swap(next[gap], next[tapped]);
            if (came.emplace(next, std::pair{s, tapped}).second) open.push_back(next);
        }
    }
    ASSERT_TRUE(came.count(goal)) << "no taps bring the tiles home";
    std::vector<size_t> taps;
    for (State s = goal; s != start; s = came.at(s).first) taps.insert(taps.begin(), came.at(s).second);
    for (size_t k : taps) {
        EXPECT_NO_THROW(client.Tap(testIdOf(*slots[k])));
        client.Wait(300);
    }
}

// The fewest token moves along the cells' links that bring each token to its target.
inline void playTokens(Client& client, const Json& puzzle) {
    std::map<int, std::string> ids;
    e2e::collectIds(puzzle, ids);
    std::map<int, std::vector<int>> links;
    for (const Json* cell : e2e::partsOf(puzzle, "TokenCell"))
        links[cell->at("id").get<int>()] = refsOf(e2e::fieldsOf(*cell, "TokenCell").at("youCanMoveToPositions"));
    std::vector<int> start, goal;
    std::vector<std::string> tokens;
    for (const Json* token : e2e::partsOf(puzzle, "SlidingToken")) {
        const Json& f = e2e::fieldsOf(*token, "SlidingToken");
        start.push_back(refOf(f.at("currentPos")));
        goal.push_back(refOf(f.at("finalPos")));
        tokens.push_back(e2e::testIdOf(*token));
    }
    using Move = std::pair<size_t, int>; // token, cell
    const std::vector<Move> moves = shortestMoves<std::vector<int>, Move>(
        start, [&](const std::vector<int>& s) { return s == goal; },
        [&](const std::vector<int>& s) {
            std::vector<std::pair<Move, std::vector<int>>> out;
            for (size_t t = 0; t < s.size(); ++t)
                for (int cell : links[s[t]]) {
                    if (std::find(s.begin(), s.end(), cell) != s.end()) continue;
                    std::vector<int> to = s;
                    to[t] = cell;
                    out.push_back({{t, cell}, to});
                }
            return out;
        });
    for (const auto& [token, cell] : moves) {
        e2e::send(client, "press", tokens.at(token));
        e2e::send(client, "hold", ids.at(cell));
        client.Wait(300); // the token slides
        // the last move solves the board and closes it before the release
        e2e::errorCodeOf([&] { client.SendAndWait(client.CreateCommand("release", ids.at(cell))); });
    }
}

} // namespace e2e
