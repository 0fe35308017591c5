// Analytics over the wire: Room A1 played to its finish and Room A2 started
// by a driver; the local app-analytics file of the data folder then holds
// the level start, the balance and the finish of Room A1 and the start of
// Room A2 in that order, and the attribution copy the finish of the first
// level. The finish reports the seconds Room A1 was played.
#include "WireRoom.h"
#include "WireRoomA1Play.h"

#include "engine/core/FieldCodec.h"

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Line {
    std::string event;
    engine::Json parameters;
};

std::vector<Line> events(const std::filesystem::path& file) {
    std::vector<Line> out;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        const engine::Json line = engine::Json::parse(text, nullptr, false);
        if (line.is_object() && line.contains("event")) out.push_back({line["event"], line.value("parameters", engine::Json::object())});
    }
    return out;
}

std::string text(const engine::Json& parameters, const char* key) {
    return parameters.contains(key) && parameters[key].is_string() ? parameters[key].get<std::string>() : std::string();
}

TEST(WireAnalytics, ARoomPlayedToTheNextSendsItsLevelAndBalanceEventsInOrder) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *wire.client;
    for (const char* id : {"door", "drawer", "painting", "lamp"}) ASSERT_NO_THROW(client.WaitForObject(id, 20000)) << id;
    ASSERT_NO_FATAL_FAILURE(e2e::playRoomA1(client));
    ASSERT_NO_THROW(client.WaitForObject(e2e::kA1Continue, 5000)) << "the room did not finish";
    client.Wait(500);
    client.Tap(e2e::kA1Continue);
    ASSERT_NO_THROW(client.WaitForObject("home-button", 5000)) << "the game screen is not shown";
    for (int i = 0; i < 50 && client.GetPlayerPref("LevelStateRoomARoom A2") != "Active"; ++i) client.Wait(100);
    client.Wait(500); // the start report leaves a frame later
    ASSERT_EQ(wire.stop(), 0);

    // The level chain: each step's event, its status and its room.
    std::vector<std::string> chain;
    for (const Line& l : events(wire.data.path() / "analytics.jsonl")) {
        if (l.event == "gameplay_levels")
            chain.push_back("level " + text(l.parameters, "level_status") + " " + text(l.parameters, "level_name") + " " +
                            text(l.parameters, "level_index"));
        else if (l.event == "economy_balance_v2")
            chain.push_back("balance " + text(l.parameters, "levelStatus") + " " + text(l.parameters, "level_index"));
    }
    const std::vector<std::string> expected{"level Started A1 001", "balance completed 001", "level Completed A1 001",
                                            "level Started A2 002"};
    EXPECT_EQ(chain, expected);

    bool attributed = false;
    for (const Line& l : events(wire.data.path() / "audience.jsonl")) attributed |= l.event == "level_001_completed";
    EXPECT_TRUE(attributed) << "the finish goes to the ad audience too";
}

// The frame at which each level finished loading, from the game's log.
std::vector<long long> levelLoadFrames(const std::filesystem::path& log, std::string* dialogs) {
    std::vector<long long> frames;
    std::ifstream in(log);
    const std::regex loaded("level loaded: .* at frame ([0-9]+)");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, loaded)) frames.push_back(std::stoll(m[1]));
        if (line.find("Dialog") != std::string::npos && line.find("UIManager") != std::string::npos) *dialogs += line + "\n";
    }
    return frames;
}

TEST(WireAnalytics, TheFinishOfARoomReportsTheTimeItWasPlayed) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_THROW(client.WaitForObject("lamp", 20000));
    client.Wait(2000); // some time in the room before the play
    ASSERT_NO_FATAL_FAILURE(e2e::playRoomA1(client));
    ASSERT_NO_THROW(client.WaitForObject(e2e::kA1Continue, 5000)) << "the room did not finish";
    client.Wait(500);
    client.Tap(e2e::kA1Continue);
    for (int i = 0; i < 50 && client.GetPlayerPref("LevelStateRoomARoom A2") != "Active"; ++i) client.Wait(100);
    client.Wait(500);
    ASSERT_EQ(wire.stop(), 0);

    std::string dialogs;
    const std::vector<long long> loads = levelLoadFrames(wire.data.path() / "logs" / "deskbound.log", &dialogs);
    ASSERT_GE(loads.size(), 2u) << "Room A1 and Room A2 loaded";
    const double framesInA1 = static_cast<double>(loads[1] - loads[0]) / 60.0;
    double duration = -1;
    for (const Line& l : events(wire.data.path() / "analytics.jsonl"))
        if (l.event == "gameplay_levels" && text(l.parameters, "level_status") == "Completed" && l.parameters.contains("level_duration"))
            duration = l.parameters["level_duration"].get<double>();
    // Played: at least the two seconds spent in the room before the play,
    // at most the frames from its load to the next room's.
    EXPECT_GE(duration, 2.0) << "Room A1 was on screen for " << framesInA1 << " s of game time\n" << dialogs;
    EXPECT_LE(duration, framesInA1);
}

} // namespace
