// The room objects a player meets say what they are, in the player's
// language: over the wire, Room A1's objects and Room A2's sliding blocks
// show their placeholders' labels (never their internal names), and a
// language switch rewrites them.
#include "WireRoom.h"

#include <map>
#include <string>

namespace {

std::map<std::string, std::string> shown(driver::CorvaneTestClient& client) {
    std::map<std::string, std::string> texts;
    for (const auto& o : client.GetObjectTree().objects) texts[o.id] = o.displayText;
    return texts;
}

// Waits (a few frames) until `id` shows `text`; what it showed last.
std::string waitForText(driver::CorvaneTestClient& client, const std::string& id, const std::string& text) {
    std::string last;
    for (int i = 0; i < 50; ++i) {
        last = shown(client)[id];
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
    EXPECT_EQ(client.CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");

    struct Named {
        const char* id;
        const char* english;
        const char* german;
    } named[] = {{"door", "Door", "Tür"}, {"painting", "Painting", "Gemälde"}, {"lamp", "Lamp", "Lampe"},
                 {"drawer", "Drawer", "Schublade"}, {"diary", "Diary", "Tagebuch"}};
    for (const Named& n : named) EXPECT_EQ(waitForText(client, n.id, n.english), n.english) << n.id;

    client.CallMethod("TestGameAdapter", "SetLanguage", {"German"});
    for (const Named& n : named) EXPECT_EQ(waitForText(client, n.id, n.german), n.german) << n.id;
    client.CallMethod("TestGameAdapter", "SetLanguage", {"English"});
    EXPECT_EQ(waitForText(client, "door", "Door"), "Door");

    // Room A2's close-ups: the sliding blocks show the way they slide, the exit says so.
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, "Room A2", "shelf"));
    EXPECT_EQ(waitForText(client, "shelf", "Shelf"), "Shelf");
    EXPECT_EQ(waitForText(client, "container", "Container"), "Container");
    bool open = false;
    for (int i = 0; i < 20 && !open; ++i) {
        client.Tap("shelf");
        client.Wait(500);
        open = errorCodeOf([&] { client.AssertVisible("close-zoom-zone"); }) == "<no error>";
    }
    ASSERT_TRUE(open) << "the shelf's close-up did not open";
    client.Wait(1000);
    const std::map<std::string, std::string> pieces = shown(client);
    const auto piece = [&](const std::string& id) {
        const auto it = pieces.find(id);
        return it == pieces.end() ? std::string("<no object ") + id + ">" : it->second;
    };
    EXPECT_EQ(piece("sliding-blocks-main"), "★ ↔");
    EXPECT_EQ(piece("sliding-blocks-upright"), "↕");
    EXPECT_EQ(piece("sliding-blocks-plank"), "↔");
    EXPECT_EQ(piece("cell31"), "Exit") << "the exit cell";
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace
