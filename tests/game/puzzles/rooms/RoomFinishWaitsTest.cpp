// The collection that finishes a room waits for each of its puzzles, but for
// those that never finish.
#include "game/puzzles/rooms/RoomPuzzleRig.h"

#include "game/puzzles/desk/Room_S2_DeskController.h"
#include <functional>

using namespace room_puzzle_test;

namespace {

class RoomFinishWaitsTest : public virtual RoomPuzzleRig {};

// Every mini-game of rooms S1, S3 and R4 is waited for by the collection
// that finishes the room, so the room ends only once each one is solved.
TEST_F(RoomFinishWaitsTest, EachRoomFinishesOnlyOnceAllItsPuzzlesAreSolved) {
    for (const std::string name : {"S1", "S3", "R4"}) {
        SCOPED_TRACE(name);
        const Json asset = readJson(kContent / "levels" / ("Room" + name + ".json"));
        std::vector<std::string> waited;
        for (const Json& c : asset.at("taskCollection")) {
            if (c.value("reactionID", "") != "RoomSolved") continue;
            for (const Json& t : c.at("tasks")) waited.push_back(t.at("conditions").at(0).at("interactableNames").at(0));
        }
        int minigames = 0;
        walk(readJson(kContent / "rooms" / folderOf(name) / "ZoomZoneAssets.json"), [&](const Json& o) {
            if (!componentOf(o, "MinigameObject")) return;
            ++minigames;
            EXPECT_NE(std::find(waited.begin(), waited.end(), o.value("name", "")), waited.end())
                << o.value("name", "") << " is not waited for";
        });
        EXPECT_EQ(static_cast<size_t>(minigames), waited.size()) << "the finish waits for a task that is no puzzle";
    }
}

// --- the rooms' finishes --------------------------------------------------------------------------

// Room R2 finishes with the dial and the mirrors, room R5 with its mini-games
// but the tablet, which only a skip ends.
TEST_F(RoomFinishWaitsTest, EachRoomsFinishWaitsForItsPuzzlesButTheTablet) {
    struct Room {
        const char* name;
        std::vector<std::string> waited;
    } rooms[] = {{"R2", {"MirrorPiece", "LitPanel", "PigPenDial"}},
                 {"R5", {"Lasers", "MixingTable", "XRay", "MagnetSafe"}}};
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.name);
        const Json asset = readJson(kContent / "levels" / (std::string("Room") + r.name + ".json"));
        std::vector<std::string> waited;
        for (const Json& c : asset.at("taskCollection")) {
            if (c.value("reactionID", "") != "RoomSolved") continue;
            for (const Json& t : c.at("tasks")) waited.push_back(t.at("conditions").at(0).at("interactableNames").at(0));
        }
        std::sort(waited.begin(), waited.end());
        std::vector<std::string> expected = r.waited;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(waited, expected);
    }
}

// Every mini-game of room S2 but the desk (which has no solved state) is
// waited for by the collection that finishes the room, the knobs on rails too.
TEST_F(RoomFinishWaitsTest, TheRoomFinishesOnlyOnceEachPuzzleButTheDeskIsSolved) {
    expectRoomFinishWaitsForEachPuzzle("S2", "Room_S2_DeskController");
}

} // namespace
