// Every room of the play order (content/levels/LevelList.json) played over the
// test protocol by the hints alone (WireHintFollower.h), one fresh game a
// room, skipping only mini-games. A run plays one room a world, the room
// whose number is the world's place in the alphabet plus one, modulo five,
// plus one (A2, B3, C4, D5, E1, F2, ...); with DESKBOUND_HINTS_EVERY_ROOM=1 in
// the environment it plays them all. Each room must end within its step
// budget, with no skip spent on a mini-game the room no longer waits for.
// The first room, played from the game's first start in its tutorial mode,
// is WireHintsRoomA1Test's.
#include "RoomWalkthrough.h"
#include "WireHintFollower.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kSteps = 80; // more than any room takes

// The rooms of the play order by id ("A1", ...), in order.
std::vector<std::string> playOrder() {
    std::ifstream file(e2e::kContent + "/levels/LevelList.json");
    const e2e::Json list = file ? e2e::Json::parse(file, nullptr, false) : e2e::Json();
    std::vector<std::string> rooms;
    if (!list.is_object() || !list.contains("levels")) return rooms;
    const std::string prefix = "Levels/Room ";
    for (const e2e::Json& level : list.at("levels"))
        if (level.is_string() && level.get<std::string>().rfind(prefix, 0) == 0)
            rooms.push_back(level.get<std::string>().substr(prefix.size()));
    return rooms;
}

// One room a world: the world letter's place (A = 0) plus one, modulo five, plus one.
bool inSample(const std::string& room) {
    return room.size() == 2 && room[1] - '1' == (room[0] - 'A' + 1) % 5;
}

bool everyRoom() {
    const char* all = std::getenv("DESKBOUND_HINTS_EVERY_ROOM");
    return all && std::string(all) == "1";
}

// The dialogs that show, for a room that did not end.
std::string dialogsUp(driver::CorvaneTestClient& client) {
    std::set<std::string> up;
    for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects)
        if (o.active && o.debugPath.rfind("UI/DialogCanvas/", 0) == 0)
            up.insert(o.debugPath.substr(0, o.debugPath.find('/', std::string("UI/DialogCanvas/").size())));
    return ::testing::PrintToString(up);
}

class WireHintsEveryRoom : public ::testing::TestWithParam<std::string> {};

TEST_P(WireHintsEveryRoom, ADriverFollowingOnlyTheHintsFinishesTheRoom) {
    const std::string& room = GetParam();
    if (!everyRoom() && !inSample(room)) GTEST_SKIP() << "not in the sample (DESKBOUND_HINTS_EVERY_ROOM=1 plays it)";
    const e2e::Walkthrough walkthrough = e2e::readWalkthrough(room);
    ASSERT_TRUE(walkthrough.problems.empty()) << "Room " << room << " has no walkthrough to read its first object from";
    if (walkthrough.fromFirstStart) GTEST_SKIP() << "played from the first start by WireHintsRoomA1Test";
    e2e::HintPlayerGame player;
    ASSERT_TRUE(player.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *player.client;
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, "Room " + room, e2e::firstObjectOf(walkthrough)));
    const e2e::HintRun run = e2e::followHints(client, kSteps);
    EXPECT_TRUE(run.finished) << ::testing::PrintToString(run) << "; dialogs up: " << dialogsUp(client);
    const auto skips = std::count_if(run.followed.begin(), run.followed.end(),
                                     [](const std::string& s) { return s == "skip" || s == "test skip"; });
    std::printf("Room %s: %s in %zu steps, %td skips: %s\n", room.c_str(), run.finished ? "finished" : "stuck",
                run.followed.size(), skips, ::testing::PrintToString(run.followed).c_str());
    EXPECT_EQ(player.stop(), 0) << "the game ended badly";
    EXPECT_EQ(player.logLinesWith("no path of zoom zones leads to"), 0) << "the zone walker went where no path leads";
    EXPECT_EQ(player.logLinesWith("the skip is ignored"), 0) << "a skip offered for nothing";
    EXPECT_EQ(player.logLinesWith("nothing to skip"), 0) << "a skip offered for nothing";
}

INSTANTIATE_TEST_SUITE_P(PlayOrder, WireHintsEveryRoom, ::testing::ValuesIn(playOrder()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

TEST(WireHintsEveryRoomSample, HoldsOneRoomOfEachWorld) {
    std::vector<std::string> sample;
    std::string worlds;
    for (const std::string& room : playOrder())
        if (inSample(room)) sample.push_back(room);
    for (const std::string& room : playOrder())
        if (worlds.find(room[0]) == std::string::npos) worlds += room[0];
    ASSERT_EQ(sample.size(), worlds.size()) << ::testing::PrintToString(sample);
    for (std::size_t i = 0; i < sample.size(); ++i) EXPECT_EQ(sample[i][0], worlds[i]) << ::testing::PrintToString(sample);
}

} // namespace
