// The level duration of the analytics finish over several rooms: each room
// of the play order's start, played from its walkthrough and gone on from
// through its finish dialog as a player goes on, reports as its
// "level_duration" a time it was played: more than nothing, and no more
// than the game time from its load to the next room's. A room entered from
// the main menu's play button does the same.
#include "ShopWire.h"
#include "WirePlayOrder.h"
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// The "level_duration" of each room's "Completed" level event, by room.
std::map<std::string, double> completedDurations(const std::filesystem::path& file) {
    std::map<std::string, double> out;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        const e2e::Json line = e2e::Json::parse(text, nullptr, false);
        if (!line.is_object() || line.value("event", "") != "gameplay_levels") continue;
        const e2e::Json p = line.value("parameters", e2e::Json::object());
        if (p.value("level_status", "") == "Completed" && p.contains("level_duration"))
            out[p.value("level_name", "")] = p["level_duration"].get<double>();
    }
    return out;
}

// The frame at which each room finished loading, in load order, from the log.
std::vector<std::pair<std::string, long long>> loadFrames(const std::filesystem::path& log) {
    std::vector<std::pair<std::string, long long>> out;
    std::ifstream in(log);
    const std::regex loaded("level loaded: Room ([A-S][1-5]) at frame ([0-9]+)");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, loaded)) out.emplace_back(m[1], std::stoll(m[2]));
    }
    return out;
}

// Checks the finish report of each of `rooms`: played for a time greater
// than nothing and at most the game seconds its load was ahead of the
// next load (or of `lastFrame` for the last room).
void expectPlayedTimes(const std::filesystem::path& data, const std::vector<std::string>& rooms, long long lastFrame) {
    const std::map<std::string, double> durations = completedDurations(data / "analytics.jsonl");
    const auto loads = loadFrames(data / "logs" / "deskbound.log");
    for (const std::string& room : rooms) {
        SCOPED_TRACE("Room " + room);
        const auto found = durations.find(room);
        ASSERT_NE(found, durations.end()) << "no finish report";
        long long from = -1, to = lastFrame;
        for (std::size_t i = 0; i < loads.size(); ++i)
            if (loads[i].first == room) {
                from = loads[i].second;
                if (i + 1 < loads.size()) to = loads[i + 1].second;
            }
        ASSERT_GE(from, 0) << "its load is not in the log";
        const double onScreen = static_cast<double>(to - from) / 60.0;
        EXPECT_GE(found->second, 1.0) << "a played room reports no time; it was up for " << onScreen << " s";
        EXPECT_LE(found->second, onScreen) << "more time than the room was up";
    }
}

TEST(WireLevelDuration, EachRoomOfThePlayOrdersStartReportsTheTimeItWasPlayed) {
    e2e::WireGame wire(true, e2e::Pacing::Unpaced);
    ASSERT_TRUE(wire.client) << "the test server did not start";
    e2e::Client& client = *wire.client;
    client.CallMethod("AdapterRegistry", "DiscoverAndRegister");
    const std::vector<std::string> rooms = {"A1", "A2", "A3", "A4"};
    std::vector<e2e::Walkthrough> walkthroughs;
    for (const std::string& room : rooms) {
        walkthroughs.push_back(e2e::readWalkthrough(room));
        ASSERT_TRUE(walkthroughs.back().problems.empty()) << walkthroughs.back().problems.front();
    }
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        SCOPED_TRACE("Room " + rooms[i]);
        ASSERT_NO_THROW(client.WaitForObject(e2e::firstObjectOf(walkthroughs[i]), 30000)) << "the room did not come up";
        e2e::closePopUps(client);
        ASSERT_NO_FATAL_FAILURE(e2e::playSteps(client, walkthroughs[i]));
        e2e::expectStoredFinish(client, rooms[i]);
        if (i + 1 == rooms.size()) break;
        ASSERT_TRUE(e2e::goOnAfterFinish(client, e2e::goneMarkOf(walkthroughs[i], rooms[i + 1]),
                                         e2e::firstObjectOf(walkthroughs[i + 1])))
            << "the room stays after its finish; dialog buttons showing:" << e2e::dialogButtons(client);
    }
    client.Wait(500); // the last finish's report leaves a frame later
    const long long lastFrame = e2e::framesRun(client);
    ASSERT_EQ(wire.stop(), 0);
    expectPlayedTimes(wire.data.path(), rooms, lastFrame);
}

TEST(WireLevelDuration, ARoomEnteredFromTheMainMenuReportsTheTimeItWasPlayed) {
    TempDir data;
    ASSERT_NO_FATAL_FAILURE(shop_wire::seedReturningPlayer(DESKBOUND_TOOL_EXE, data.path())); // Room A2 next
    GameProcess game(DESKBOUND_GAME_EXE, e2e::wireGameArgs(e2e::Pacing::Unpaced, data.path()));
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0) << "the test server did not start";
    std::unique_ptr<driver::CorvaneTestClient> connected = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    ASSERT_TRUE(connected);
    e2e::Client& client = *connected;
    e2e::waitInGameTime(client);
    ASSERT_NO_THROW(client.WaitForObject("MainMenuPlayButton", 30000)) << "the main menu did not open";
    client.CallMethod("AdapterRegistry", "DiscoverAndRegister");
    client.Wait(1500);
    client.Tap("MainMenuPlayButton");
    const e2e::Walkthrough a2 = e2e::readWalkthrough("A2");
    ASSERT_TRUE(a2.problems.empty()) << a2.problems.front();
    ASSERT_NO_THROW(client.WaitForObject(e2e::firstObjectOf(a2), 30000)) << "Room A2 did not come up";
    e2e::closePopUps(client);
    ASSERT_NO_FATAL_FAILURE(e2e::playSteps(client, a2));
    e2e::expectStoredFinish(client, "A2");
    client.Wait(500);
    const long long lastFrame = e2e::framesRun(client);
    connected.reset();
    ASSERT_EQ(game.stop(), 0);
    expectPlayedTimes(data.path(), {"A2"}, lastFrame);
}

} // namespace
