// Rooms R1 and Q1, whose puzzles are all built, each played from its start
// to its finish over the test protocol, with a player for the tile box (the
// press-to-turn pipes use the shared one).
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

namespace {

using e2e::CloseUpPlayer;
using e2e::Client;
using e2e::Json;
using e2e::PlayedRoom;

// The fewest taps that bring every tile to its slot, found over the slots' links.
void playTileBox(Client& client, const Json& puzzle) {
    const std::vector<const Json*> slots = e2e::partsOf(puzzle, "BoxSlot");
    std::map<int, size_t> slotById;
    for (size_t k = 0; k < slots.size(); ++k) slotById[slots[k]->at("id").get<int>()] = k;
    using State = std::vector<int>; // by slot, the id of its tile; 0 for the gap
    State start, goal;
    std::vector<std::vector<size_t>> from(slots.size());
    for (size_t k = 0; k < slots.size(); ++k) {
        const Json& f = e2e::fieldsOf(*slots[k], "BoxSlot");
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
        EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*slots[k])));
        client.Wait(300);
    }
}

const CloseUpPlayer kOwnPlayers[] = {
    {"TileBoxBoard", [](Client& c, const Json& o, const std::string&) { playTileBox(c, o); }},
};

class WireRoomPuzzlesFamilies2 : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesFamilies2, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), kOwnPlayers);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WireRoomPuzzlesFamilies2,
                         ::testing::Values(PlayedRoom{"R1", {{"PipeWall", "Pipes"}}},
                                           PlayedRoom{"Q1", {{"MetalBoxLid", "MetalBox"}}}),
                         [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
