// The mini-game text hint over the wire: in a close-up of a lock or a
// puzzle the HUD's help button opens the help dialog, its puzzle-hint button
// opens the mini-game hint dialog, and the dialog shows the text written for
// that mini-game of that room (content/rooms/<room>/hints.json, through the
// hint table and the language file), also after a switch of language.
#include "WireHintFollower.h"
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct HintStep {
    const char* trigger;  // the room object that opens the close-up
    const char* minigame; // its mini-game's interactable name
    const char* language; // the language the text is read in
};

struct HintedRoom {
    const char* room;       // "K5"
    const char* roomObject; // a test id of the room, to wait for
    std::vector<HintStep> steps;
};

void PrintTo(const HintedRoom& r, std::ostream* out) { *out << "Room " << r.room; }

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The text the shipped files give the mini-game in `language`: its number
// from the hint table, its line from the language file; "" when either is missing.
std::string shippedHint(const std::string& room, const std::string& minigame, const std::string& language) {
    const e2e::Json table = e2e::Json::parse(fileText(e2e::kContent + "/localization/MinigameHints.json"), nullptr, false);
    const std::string key = "MinigameHint_Room " + room + "_" + minigame;
    if (!table.is_object() || !table.contains("minigameHint")) return {};
    for (const e2e::Json& entry : table.at("minigameHint")) {
        if (entry.value("minigameName", std::string()) != key) continue;
        const std::string id = std::to_string(entry.value("localizationID", 0));
        const std::regex line("<line[^>]*\\bid=\"" + id + "\"[^>]*>([^<]*)</line>");
        std::smatch found;
        const std::string xml = fileText(e2e::kContent + "/localization/" + language + ".xml");
        return std::regex_search(xml, found, line) ? found[1].str() : std::string();
    }
    return {};
}

std::string textOf(driver::CorvaneTestClient& client, const std::string& id) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.id == id && o.active) return o.displayText;
    return {};
}

// The text the dialog shows once it shows `expected` or 5 s have passed.
std::string dialogText(driver::CorvaneTestClient& client, const std::string& expected) {
    std::string seen = textOf(client, "MinigameHintText");
    for (int i = 0; i < 25 && seen != expected; ++i) {
        client.Wait(200);
        seen = textOf(client, "MinigameHintText");
    }
    return seen;
}

class WireMinigameTextHint : public ::testing::TestWithParam<HintedRoom> {};

TEST_P(WireMinigameTextHint, ThePuzzleHintButtonShowsTheMiniGamesOwnText) {
    const HintedRoom& row = GetParam();
    e2e::HintPlayerGame player;
    ASSERT_TRUE(player.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *player.client;
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, std::string("Room ") + row.room, row.roomObject));
    std::string language = "English";
    for (const HintStep& step : row.steps) {
        SCOPED_TRACE(std::string(step.minigame) + " in " + step.language);
        const std::string expected = shippedHint(row.room, step.minigame, step.language);
        ASSERT_FALSE(expected.empty()) << "the shipped files give it no text";
        if (language != step.language) {
            EXPECT_EQ(client.CallMethod("TestGameAdapter", "SetLanguage", {step.language}), "true");
            language = step.language;
            client.Wait(1500);
        }
        client.Tap(e2e::idOf(step.trigger));
        ASSERT_NO_THROW(client.WaitForObject(e2e::kCloseButton, 4000)) << "the close-up did not open";
        client.Wait(600);
        client.Tap("HudHelpButton");
        if (e2e::firstToShow(client, {"HelpMiniGameHintButton"}, 3000).empty()) {
            std::string shown;
            for (const std::string& id : e2e::kHelpDialogButtons)
                if (e2e::isVisible(client, id)) shown += " " + id;
            FAIL() << "the help dialog over the mini-game offers no puzzle hint; it shows:" << shown;
        }
        client.Wait(300);
        client.Tap("HelpMiniGameHintButton");
        ASSERT_NO_THROW(client.WaitForObject("MinigameHintText", 4000)) << "no mini-game hint dialog";
        EXPECT_EQ(dialogText(client, expected), expected);
        client.Tap("MinigameHintCloseButton");
        client.Wait(500);
        EXPECT_NO_THROW(client.AssertNotVisible("MinigameHintText"));
        client.CallMethod("TestGameAdapter", "CloseDialog", {"HelpDialog"});
        client.CallMethod("TestGameAdapter", "CloseZoomZone");
        client.Wait(800);
    }
    EXPECT_EQ(player.stop(), 0) << "the game ended badly";
}

// A puzzle and a code lock whose wheels the hand hints slot by slot (K5), a
// hand-written lock (A3) and a puzzle row (F3), in English, German and Arabic.
// A puzzle and a code lock whose wheels the hand hints slot by slot (K5), a
// hand-written lock (A3) and a puzzle row (F3), in English, German and Arabic.
INSTANTIATE_TEST_SUITE_P(
    Rooms, WireMinigameTextHint,
    ::testing::Values(HintedRoom{"K5", "hand-statue", {{"HandStatue", "Hand", "English"},
                                                       {"Painting", "SecondSafe", "German"}}},
                      HintedRoom{"A3", "chest", {{"Chest", "Padlock", "English"}}},
                      HintedRoom{"F3", "right-frame", {{"RightFrame", "RightWindow", "Arabic"},
                                                       {"Telescope", "StarMap", "German"}}}),
    [](const ::testing::TestParamInfo<HintedRoom>& p) { return std::string(p.param.room); });

} // namespace
