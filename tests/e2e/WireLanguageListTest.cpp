// The language list over the wire, as a returning player meets it: the main
// menu's language button opens the list, which offers every shipped
// language under its own name; a tap on French (or on Korean, drawn with a
// font of its own) stores it and turns the list and, once it is closed, the
// main menu to it, and the room the play button opens names its objects in it.
#include "GameProcess.h"
#include "ProcessRunner.h"
#include "ShopWire.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kList = "UI/DialogCanvas/ChooseLanguageDialog/Frame/Panel/Box/Languages/Language";

// The tagged object whose scene path ends in `suffix`; none when there is no such object.
const game::testing::ObjectInfo* objectAt(const game::testing::ObjectTreeResponse& tree, const std::string& suffix) {
    for (const auto& o : tree.objects)
        if (o.debugPath.size() >= suffix.size() &&
            o.debugPath.compare(o.debugPath.size() - suffix.size(), suffix.size(), suffix) == 0)
            return &o;
    return nullptr;
}

// Waits (a few frames) until the object at `suffix` shows `text`; what it showed last.
std::string waitForText(driver::CorvaneTestClient& client, const std::string& suffix, const std::string& text) {
    std::string last = "<no object " + suffix + ">";
    for (int i = 0; i < 50; ++i) {
        const auto tree = client.GetObjectTree();
        if (const auto* o = objectAt(tree, suffix)) last = o->displayText;
        if (last == text) break;
        client.Wait(100);
    }
    return last;
}

TEST(WireLanguageList, APlayerPicksALanguageFromTheListAndTheMenuAndTheRoomSpeakIt) {
    const nlohmann::json shipped =
        nlohmann::json::parse(std::ifstream(std::string(DESKBOUND_SOURCE_DIR) + "/content/localization/Languages.json"));
    struct Case {
        const char* language;
        const char* title; // the list's title once switched
        const char* play;  // the main menu's play button
        const char* shelf; // Room A2's shelf and container
        const char* container;
    } cases[] = {{"French", "Langue", "Jouer", "Étagère", "Conteneur"},
                 {"Korean", "언어", "플레이", "선반", "컨테이너"}}; // Korean takes a font of its own
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        int at = -1;
        for (size_t i = 0; i < shipped["languages"].size(); ++i)
            if (shipped["languages"][i]["languageID"] == c.language) at = static_cast<int>(i);
        ASSERT_GE(at, 0) << "the language ships";

        TempDir data;
        shop_wire::seedReturningPlayer(DESKBOUND_TOOL_EXE, data.path());
        GameProcess game(DESKBOUND_GAME_EXE, shop_wire::gameArgs(data.path()));
        const int port = game.waitForTestServerPort(60);
        ASSERT_GT(port, 0);
        auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_TRUE(client);
        ASSERT_NO_THROW(client->WaitForObject("MainMenuLanguageButton", 30000)) << "the main menu did not open";
        client->Wait(3000); // the loading panel lifts
        EXPECT_EQ(waitForText(*client, "MainMenu/Frame/Panel/PlayButton/Label", "Play"), "Play");

        client->Tap("MainMenuLanguageButton");
        ASSERT_EQ(waitForText(*client, kList + "0/Name", "English"), "English") << "the language list did not open";
        const auto tree = client->GetObjectTree();
        for (size_t i = 0; i < shipped["languages"].size(); ++i) {
            const auto* name = objectAt(tree, kList + std::to_string(i) + "/Name");
            ASSERT_TRUE(name) << "no button for " << shipped["languages"][i]["languageID"];
            // An Arabic-script name is shaped: a right-to-left mark goes in front.
            const std::string mark = shipped["languages"][i]["isArab"].get<bool>() ? "\u200F" : "";
            EXPECT_EQ(name->displayText, mark + shipped["languages"][i]["nativeName"].get<std::string>());
            EXPECT_TRUE(name->active) << name->debugPath;
        }
        const auto* button = objectAt(tree, kList + std::to_string(at));
        ASSERT_TRUE(button);
        client->Tap(button->id);

        bool stored = false;
        for (int i = 0; i < 50 && !stored; ++i, client->Wait(100))
            stored = client->GetPlayerPref("CurrentLanguage") == c.language;
        EXPECT_TRUE(stored) << "the tap did not store the language";
        EXPECT_EQ(waitForText(*client, "ChooseLanguageDialog/Frame/Panel/Box/Title", c.title), c.title);

        const auto switched = client->GetObjectTree();
        const auto* close = objectAt(switched, "ChooseLanguageDialog/Frame/Panel/Box/CloseButton");
        ASSERT_TRUE(close);
        client->Tap(close->id);
        EXPECT_EQ(waitForText(*client, "MainMenu/Frame/Panel/PlayButton/Label", c.play), c.play);

        // The active room, Room A2: its objects' placeholders say their names in the language.
        client->Tap("MainMenuPlayButton");
        EXPECT_EQ(waitForText(*client, "Clone)/Shelf", c.shelf), c.shelf);
        EXPECT_EQ(waitForText(*client, "Clone)/Container", c.container), c.container);
        client.reset();
        EXPECT_EQ(game.stop(), 0);
    }
}

} // namespace
