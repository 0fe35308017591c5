// A puzzle close-up's goal line over the wire: opening a lock or puzzle
// shows its family's goal (content/rooms/puzzle_goals.json, through the
// language file) in English, the line follows a switch of language while the
// close-up is open, and it goes once the puzzle is solved, the close-up
// still open.
#include "WireRoom.h"
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

struct GoalCase {
    const char* room;       // "A2"
    const char* roomObject; // a test id of the room, to wait for
    const char* trigger;    // the test id of the room object that opens the close-up
    const char* family;     // the puzzle's family, whose goal it shows
    const char* language;   // the language switched to while it is open
};

void PrintTo(const GoalCase& c, std::ostream* out) { *out << "Room " << c.room << " " << c.family; }

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The goal the shipped files give `family` in `language`; "" when they give none.
std::string shippedGoal(const std::string& family, const std::string& language) {
    const e2e::Json goals = e2e::Json::parse(fileText(e2e::kContent + "/rooms/puzzle_goals.json"), nullptr, false);
    if (!goals.is_object() || !goals.contains("goals")) return {};
    for (const e2e::Json& goal : goals.at("goals")) {
        const e2e::Json& families = goal.at("families");
        if (std::find(families.begin(), families.end(), family) == families.end()) continue;
        const std::regex line("<line[^>]*\\bid=\"" + std::to_string(goal.value("id", 0)) + "\"[^>]*>([^<]*)</line>");
        const std::string xml = fileText(e2e::kContent + "/localization/" + language + ".xml");
        std::smatch found;
        return std::regex_search(xml, found, line) ? found[1].str() : std::string();
    }
    return {};
}

// What the goal line on screen shows; "" while none is active.
std::string shownGoal(driver::CorvaneTestClient& client) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.name == "GoalLine" && o.active) return o.displayText;
    return {};
}

// The goal shown once it reads `expected` or 5 s have passed.
std::string goalOnceItReads(driver::CorvaneTestClient& client, const std::string& expected) {
    std::string seen = shownGoal(client);
    for (int i = 0; i < 25 && seen != expected; ++i) {
        client.Wait(200);
        seen = shownGoal(client);
    }
    return seen;
}

class WirePuzzleGoal : public ::testing::TestWithParam<GoalCase> {};

TEST_P(WirePuzzleGoal, TheOpenCloseUpSaysItsGoalInThePlayersLanguageUntilItIsSolved) {
    const GoalCase& row = GetParam();
    const std::string english = shippedGoal(row.family, "English");
    const std::string other = shippedGoal(row.family, row.language);
    ASSERT_FALSE(english.empty() || other.empty()) << "the shipped files give the family no goal";
    ASSERT_NE(english, other);

    e2e::WireGame game;
    ASSERT_TRUE(game.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *game.client;
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, std::string("Room ") + row.room, row.roomObject));
    EXPECT_EQ(shownGoal(client), "") << "a goal line shows with no close-up open";

    client.Tap(row.trigger);
    ASSERT_NO_THROW(client.WaitForObject(e2e::kCloseButton, 4000)) << "the close-up did not open";
    EXPECT_EQ(goalOnceItReads(client, english), english);

    EXPECT_EQ(client.CallMethod("TestGameAdapter", "SetLanguage", {row.language}), "true");
    EXPECT_EQ(goalOnceItReads(client, other), other) << "the line did not follow the language";

    EXPECT_EQ(client.CallMethod("TestGameAdapter", "SkipMinigame"), "true");
    EXPECT_EQ(goalOnceItReads(client, ""), "") << "the solved puzzle still states its goal";
    EXPECT_TRUE(e2e::shows(client, e2e::kCloseButton)) << "the close-up closed, so the line's hiding proves nothing";
    EXPECT_EQ(game.stop(), 0) << "the game ended badly";
}

// A generated puzzle (A2's tiles), a hand-written lock (A3's padlock) and a
// generated code lock (K5's wheels), each with a language of its own script.
INSTANTIATE_TEST_SUITE_P(
    Rooms, WirePuzzleGoal,
    ::testing::Values(GoalCase{"A2", "container", "container", "tiles", "Arabic"},
                      GoalCase{"A3", "chest", "chest", "wheels", "German"},
                      GoalCase{"K5", "hand-statue", "painting", "wheels", "Japanese"}),
    [](const ::testing::TestParamInfo<GoalCase>& p) { return std::string(p.param.room); });

} // namespace
