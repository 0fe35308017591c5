// The room objects a player meets say what they are, in the player's
// language: over the wire, Room A1's and Room A2's objects show their
// placeholders' labels, a language switch rewrites them, and Room A2's
// sliding blocks show the way they slide.
#include "WireRoom.h"

#include <map>
#include <string>

namespace {

// What each object shows, by its path in the scene.
std::map<std::string, std::string> shown(driver::CorvaneTestClient& client) {
    std::map<std::string, std::string> texts;
    for (const auto& o : client.GetObjectTree().objects) texts[o.debugPath] = o.displayText;
    return texts;
}

// What the object whose path ends in `suffix` shows.
std::string textAt(const std::map<std::string, std::string>& texts, const std::string& suffix) {
    for (const auto& [path, text] : texts)
        if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
            return text;
    return "<no object " + suffix + ">";
}

// Waits (a few frames) until the object at `suffix` shows `text`; what it showed last.
std::string waitForText(driver::CorvaneTestClient& client, const std::string& suffix, const std::string& text) {
    std::string last;
    for (int i = 0; i < 50; ++i) {
        last = textAt(shown(client), suffix);
        if (last == text) break;
        client.Wait(100);
    }
    return last;
}

TEST(WirePlaceholderLabels, RoomObjectsSayTheirNamesInThePlayersLanguage) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_THROW(client.WaitForObject("lamp", 20000)) << "Room A1 did not start";
    struct Named {
        const char* path;
        const char* english;
    } named[] = {{"Clone)/Door", "Door"}, {"Clone)/Painting", "Painting"}, {"Clone)/Lamp", "Lamp"},
                 {"Clone)/Drawer", "Drawer"}, {"Clone)/Diary", "Diary"}};
    for (const Named& n : named) EXPECT_EQ(waitForText(client, n.path, n.english), n.english) << n.path;

    // Room A2, whose objects then follow a switch to German and back.
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, "Room A2", "shelf"));
    EXPECT_EQ(waitForText(client, "Clone)/Shelf", "Shelf"), "Shelf");
    EXPECT_EQ(waitForText(client, "Clone)/Container", "Container"), "Container");
    client.CallMethod("TestGameAdapter", "SetLanguage", {"German"});
    EXPECT_EQ(waitForText(client, "Clone)/Shelf", "Regal"), "Regal");
    EXPECT_EQ(waitForText(client, "Clone)/Container", "Behälter"), "Behälter");
    client.CallMethod("TestGameAdapter", "SetLanguage", {"English"});
    EXPECT_EQ(waitForText(client, "Clone)/Shelf", "Shelf"), "Shelf");

    // The shelf's close-up: the sliding blocks show the way they slide, the exit says so.
    bool open = false;
    for (int i = 0; i < 20 && !open; ++i) {
        client.Tap("shelf");
        client.Wait(500);
        open = e2e::errorCodeOf([&] { client.AssertVisible("close-zoom-zone"); }) == "<no error>";
    }
    ASSERT_TRUE(open) << "the shelf's close-up did not open";
    client.Wait(1000);
    const std::map<std::string, std::string> pieces = shown(client);
    EXPECT_EQ(textAt(pieces, "/SlidingBlocksMain"), "★ ↔");
    EXPECT_EQ(textAt(pieces, "/SlidingBlocksUpright"), "↕");
    EXPECT_EQ(textAt(pieces, "/SlidingBlocksPlank"), "↔");
    EXPECT_EQ(textAt(pieces, "/Cell31"), "Exit") << "the exit cell";
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace
