// A driver plays the headless game over the test protocol, as an outside
// test would: Room A1's objects are found by test id, the object tree is
// read, settings are written and read back (and are on disk afterwards), a
// scene is loaded and a room object is tapped.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using e2e::errorCodeOf;

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kTool = DESKBOUND_TOOL_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

const game::testing::ObjectInfo* byName(const game::testing::ObjectTreeResponse& tree, const std::string& name) {
    auto it = std::find_if(tree.objects.begin(), tree.objects.end(), [&](const auto& o) { return o.name == name; });
    return it == tree.objects.end() ? nullptr : &*it;
}

TEST(TestServerPlay, ADriverFindsRoomA1ByTestIdReadsTheTreeSetsSettingsAndLoadsAScene) {
    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    EXPECT_TRUE(client->Capabilities(30).registeredAdapters.empty());

    // Room A1's objects by their test ids.
    for (const char* id : {"lamp", "door", "drawer", "painting"}) ASSERT_NO_THROW(client->WaitForObject(id, 20000)) << id;
    EXPECT_NO_THROW(client->AssertVisible("lamp"));
    EXPECT_EQ(errorCodeOf([&] { client->AssertVisible("no-such-object"); }), "NOT_VISIBLE");
    EXPECT_NO_THROW(client->AssertNotVisible("no-such-object"));

    const game::testing::ObjectTreeResponse tree = client->GetObjectTree(30);
    const game::testing::ObjectInfo* lamp = byName(tree, "Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(lamp->active);
    EXPECT_EQ(lamp->objectRole, "Collider");
    EXPECT_TRUE(endsWith(lamp->id, "lamp")) << lamp->id;
    EXPECT_TRUE(endsWith(lamp->debugPath, "/Lamp")) << lamp->debugPath;
    EXPECT_EQ(client->SendAndWait(client->CreateCommand("getObjectTree")).Data, "Object tree broadcast");
    for (const auto& o : tree.objects) EXPECT_EQ(o.debugPath.find("[CorvaneUTester]"), std::string::npos) << o.debugPath;

    // Settings: what the game stored, and values a driver writes.
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A1"), "Active");
    client->SetPlayerPref("DriverText", "hello");
    client->SetPlayerPrefInt("DriverCount", 42);
    client->SetPlayerPrefFloat("DriverVolume", 0.5f);
    EXPECT_EQ(client->GetPlayerPref("DriverText"), "hello");
    EXPECT_EQ(client->GetPlayerPref("DriverCount"), "42");
    EXPECT_EQ(client->GetPlayerPref("DriverVolume"), "0.5");
    EXPECT_EQ(errorCodeOf([&] { client->GetPlayerPref("NeverSet"); }), "KEY_NOT_FOUND");

    // Scenes.
    const std::string scene = client->GetCurrentScene();
    EXPECT_EQ(scene, "Start");
    EXPECT_EQ(errorCodeOf([&] { client->LoadScene("Nowhere"); }), "SCENE_NOT_IN_BUILD");
    ASSERT_NO_THROW(client->LoadScene(scene));
    EXPECT_EQ(client->GetCurrentScene(), scene);
    EXPECT_NO_THROW(client->WaitForObject("lamp", 20000)) << "the room comes back under the same id";

    // A tap by id reaches the room through the game's own input; one on
    // nothing tagged is refused.
    EXPECT_NO_THROW(client->Tap("lamp"));
    EXPECT_EQ(errorCodeOf([&] { client->Tap("no-such-object"); }), "NOT_FOUND");

    client.reset();
    EXPECT_EQ(game.stop(), 0);
    ProcessResult stored = runProcess(kTool, {"settings", "get", "DriverCount", "--data", data.path()});
    EXPECT_EQ(stored.output, "42\n") << stored.output;
}

} // namespace
