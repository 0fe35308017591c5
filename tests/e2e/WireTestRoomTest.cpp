// The test room played to its end over the test protocol by test ids: the
// driver opens it with SpawnLevelByID (it is no room of the play order),
// plays every gesture object, both path draggables and the jigsaw in the
// mechanics close-up, opens the slot keypad, takes the lantern's two pieces from both scenes,
// switches scenes through the two-scene operations and the switch itself,
// rings the bell counter, skips the switch-places tiles, and uses the lantern
// the two pieces craft into. The room's finish stores its own state and
// leaves the played rooms' states as they were.
#include "WireOnboarding.h"
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
const std::string kCloseButton = "close-zoom-zone";
const std::string kBarLantern = "game-canvas/lantern-clone";
const std::string kBarLitLantern = "game-canvas/lit-lantern-clone";
const std::string kRoomState = "LevelStateRoomATest Room";

class WireTestRoom : public ::testing::Test {
protected:
    std::string call(const std::string& method, const std::string& argument = {}) {
        return argument.empty() ? client->CallMethod("TestGameAdapter", method)
                                : client->CallMethod("TestGameAdapter", method, {argument});
    }
    // Polls `done` until it holds or `timeoutMs` have passed; whether it holds.
    bool pollUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
        for (int waited = 0; waited < timeoutMs; waited += 50) {
            if (done()) return true;
            client->Wait(50);
        }
        return done();
    }
    // Until the game takes input again and no mini-game animates.
    void waitSettled() { EXPECT_NO_THROW(client->WaitForCondition("settled", 20000)); }
    // Until the object named `object` is on the scene shown and the slide to
    // it has ended (the object of test id `id` stands still on the screen).
    void waitOnCurrentScene(const std::string& object, const std::string& id) {
        EXPECT_TRUE(pollUntil([&] { return call("IsObjectOnCurrentScene", object) == "true"; }, 20000)) << object;
        std::string last;
        EXPECT_TRUE(pollUntil([&] {
            const std::string now = call("GetScreenPoint", id);
            return std::exchange(last, now) == now;
        }, 20000)) << id << " does not come to rest";
        waitSettled();
    }
    void tapAll(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            EXPECT_NO_THROW(client->Tap(id)) << id;
            waitSettled();
        }
    }
    bool showing(const std::string& id) { return e2e::errorCodeOf([&] { client->AssertVisible(id); }) == "<no error>"; }
    // Opens a close-up by its trigger and waits for `inside` in it.
    void openCloseUp(const std::string& trigger, const std::string& inside) {
        client->Tap(trigger);
        ASSERT_NO_THROW(client->WaitForObject(kCloseButton, 4000)) << trigger << ": the close-up did not open";
        ASSERT_NO_THROW(client->WaitForObject(inside, 4000)) << trigger << ": " << inside << " is not in it";
        waitSettled();
    }
    void closeCloseUp() {
        call("CloseZoomZone");
        ASSERT_TRUE(pollUntil([&] { return !showing(kCloseButton); })) << "the close-up did not close";
        waitSettled();
    }

    // Where the tree puts the object named `name` (world units), if it is tagged.
    std::optional<game::testing::ObjectInfo> find(const std::string& name) {
        for (const auto& o : client->GetObjectTree().objects)
            if (o.name == name) return o;
        return std::nullopt;
    }
    // A drag from one object to where another one is on the screen.
    void dragOnto(const std::string& from, const std::string& onto) {
        game::testing::Command c = client->CreateCommand("drag", from);
        c.endObjectId = onto;
        c.duration = 0.5f;
        EXPECT_NO_THROW(client->SendAndWait(c)) << from << " onto " << onto;
        waitSettled();
    }
    void expectAt(const std::string& name, float x, float y, float within, const std::string& what) {
        const auto o = find(name);
        ASSERT_TRUE(o) << name << " is not in the tree";
        EXPECT_NEAR(o->positionX, x, within) << what;
        EXPECT_NEAR(o->positionY, y, within) << what;
    }
    // A swipe to the left from `id` starts on it and ends on the screen.
    void expectSwipeOnScreenFrom(const std::string& id) {
        const std::string point = call("GetScreenPoint", id);
        float x = -1, y = -1;
        ASSERT_EQ(std::sscanf(point.c_str(), "%f,%f", &x, &y), 2) << point;
        EXPECT_EQ(call("GetObjectAt", point), id) << "the swipe does not start on " << id << " at " << point;
        int width = 0, height = 0;
        ASSERT_EQ(std::sscanf(call("GetScreenSize").c_str(), "%dx%d", &width, &height), 2);
        for (float px : {x, x - 300}) {
            EXPECT_GE(px, 0) << "the swipe leaves the screen";
            EXPECT_LT(px, static_cast<float>(width)) << "the swipe leaves the screen";
        }
        EXPECT_GE(y, 0);
        EXPECT_LT(y, static_cast<float>(height));
    }
    void playMechanics();

    std::unique_ptr<driver::CorvaneTestClient> client;
};

// The close-up's objects stand at their authored places about the view's
// middle (the camera's place, the origin of the room).
void WireTestRoom::playMechanics() {
    openCloseUp("mechanics-trigger", "jigsaw-right");

    // The rotators turn to the pointer: the arc handle along its circle
    // about (-6, 0) towards the knob, the knob towards the target (about
    // 40 degrees), the cannon towards it too but held at its 45 degrees;
    // the cannon fires on the release.
    dragOnto("arc-handle", "knob");
    const float arc = std::atan2(2.0f, 3.0f);
    expectAt("ArcHandle", -6 + 2 * std::cos(arc), 2 * std::sin(arc), 0.15f, "the arc handle on its circle, below the knob");
    dragOnto("knob", "shooting-target");
    const float knob = std::atan2(2.5f, 3.0f);
    expectAt("KnobPointer", -3 + std::cos(knob), 2 + std::sin(knob), 0.1f, "the knob turned to the target");
    dragOnto("cannon", "shooting-target");
    expectAt("CannonBarrel", -0.6f * std::sin(0.785398f), 2 + 0.6f * std::cos(0.785398f), 0.1f, "the cannon held at 45 degrees");
    EXPECT_NO_THROW(client->WaitForObject("cannon-fired-mark", 4000)) << "the cannon did not fire";
    expectSwipeOnScreenFrom("curtain");
    EXPECT_NO_THROW(client->Swipe("curtain", driver::SwipeDirection::Left));
    expectAt("Curtain", 3, 2, 0.01f, "a swipe leaves the curtain in place");

    // The draggables over the scale: the weight and the pebble complete their
    // steps, the wagon lights the lamp while it is on the scale.
    dragOnto("weight", "mechanics-scale");
    EXPECT_NO_THROW(client->WaitForObject("weight-mark", 3000)) << "the weight did not complete StayInTime";
    expectAt("Weight", -6, -3, 0.01f, "the weight went home");
    dragOnto("pebble", "mechanics-scale");
    EXPECT_NO_THROW(client->WaitForObject("pebble-mark", 3000)) << "the pebble did not complete StayOnMove";
    game::testing::Command wagon = client->CreateCommand("drag", "wagon");
    wagon.endObjectId = "mechanics-scale";
    wagon.duration = 2.5f;
    client->SendCommand(wagon);
    EXPECT_NO_THROW(client->WaitForObject("mechanics-lamp", 2500)) << "the wagon on the scale did not light the lamp";
    EXPECT_TRUE(pollUntil([&] { return !showing("mechanics-lamp"); })) << "the wagon back home left the lamp on";
    waitSettled();

    // The ping-pong mover goes to its other end on a tap.
    client->Tap("shuttle");
    pollUntil([&] {
        const auto o = find("Shuttle");
        return o && std::fabs(o->positionX - 5) <= 0.02f && std::fabs(o->positionY + 3) <= 0.02f;
    });
    expectAt("Shuttle", 5, -3, 0.02f, "the shuttle at its other end");

    // The line slider to its end raises its reaction; the bead follows its
    // curve to the curve's end.
    dragOnto("lever", "lever-top");
    EXPECT_NO_THROW(client->WaitForObject("lever-mark", 3000)) << "the lever raised no reaction";
    expectAt("Lever", 7, -2.25f, 0.25f, "the lever stopped past its trigger point, on its segment");
    dragOnto("bead", "bead-end");
    expectAt("Bead", -3, -1, 0.1f, "the bead at the end of its curve");

    // The jigsaw: three turns put the right piece upright, a drag onto the
    // left piece's joint closes the one joint and the mini-game finishes.
    tapAll({"jigsaw-right", "jigsaw-right", "jigsaw-right"});
    dragOnto("jigsaw-right", "jigsaw-joint");
    ASSERT_NO_THROW(client->WaitForObject("jigsaw-mark", 4000)) << "the jigsaw did not finish";
    closeCloseUp();
}

TEST_F(WireTestRoom, ADriverPlaysEveryMechanicOfTheTestRoomToItsFinish) {
    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    client = driver::CorvaneTestClient::Connect("127.0.0.1", port);

    ASSERT_NO_THROW(client->WaitForObject("drawer", 20000)) << "Room A1 did not start";
    ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(*client));
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    EXPECT_EQ(call("IsMultiSceneActive"), "false") << "Room A1 has one scene";
    call("SpawnLevelByID", "Test Room");
    ASSERT_NO_THROW(client->WaitForObject("keypad-slot-a", 20000)) << "the test room did not load";
    EXPECT_NO_THROW(client->WaitForCondition("ready", 20000)) << "the loading panel did not lift";
    EXPECT_EQ(call("IsMultiSceneActive"), "true");
    EXPECT_EQ(call("IsObjectOnCurrentScene", "Keypad"), "true");
    EXPECT_EQ(call("IsObjectOnCurrentScene", "BellsTrigger"), "false");

    playMechanics();
    if (HasFatalFailure()) return;

    // Scene 1: the keypad's code is "21"; the first piece of the lantern.
    EXPECT_NO_THROW(client->AssertNotVisible("keypad-open"));
    tapAll({"keypad-slot-a", "keypad-slot-a", "keypad-slot-b"});
    ASSERT_NO_THROW(client->WaitForObject("keypad-open", 4000)) << "the keypad did not open";
    client->Tap("lantern-glass");
    ASSERT_NO_THROW(client->WaitForObject(kBarLantern, 4000)) << "the lantern did not show in the bar";
    waitSettled(); // the flight ends

    // Scene 2, by the switch operation.
    EXPECT_EQ(call("SwitchSceneForObject", "Keypad"), "false") << "the keypad is on the scene shown";
    EXPECT_EQ(call("SwitchSceneForObject", "BellsTrigger"), "true");
    waitOnCurrentScene("BellsTrigger", "bells-trigger");
    EXPECT_EQ(call("IsObjectOnCurrentScene", "BellsTrigger"), "true");
    EXPECT_EQ(call("IsObjectOnCurrentScene", "Keypad"), "false");

    openCloseUp("bells-trigger", "bell-a");
    tapAll({"bell-a", "bell-a", "bell-b"});
    ASSERT_NO_THROW(client->WaitForObject("bells-done-mark", 4000)) << "the bells did not finish";
    EXPECT_NO_THROW(client->WaitForObject("relay-lamp", 4000)) << "the relay did not hear the keypad and the bells";
    closeCloseUp();

    openCloseUp("tiles-trigger", "tile-a");
    EXPECT_EQ(call("SkipMinigame"), "true");
    ASSERT_NO_THROW(client->WaitForObject("tiles-done-mark", 4000)) << "a skip did not finish the tiles";
    closeCloseUp();

    // The second piece completes the lantern, which crafts into the lit one.
    client->Tap("lantern-base");
    ASSERT_NO_THROW(client->WaitForObject(kBarLitLantern, 5000)) << "the lantern was not crafted";
    EXPECT_TRUE(pollUntil([&] { return !showing(kBarLantern); })) << "the crafted lantern stays in the bar";
    waitSettled();

    // Back to scene 1 by the switch itself.
    client->Tap("switch-scene");
    waitOnCurrentScene("Keypad", "keypad-slot-a");
    EXPECT_EQ(call("IsObjectOnCurrentScene", "Keypad"), "true");

    client->Tap(kBarLitLantern);
    std::string state;
    for (int i = 0; i < 60 && state != "Completed"; ++i) {
        client->Wait(100);
        if (e2e::errorCodeOf([&] { state = client->GetPlayerPref(kRoomState); }) != "<no error>") state.clear();
    }
    EXPECT_EQ(state, "Completed") << "the room did not finish";
    for (int i = 0; i < 30 && call("IsLevelComplete") != "true"; ++i) client->Wait(100);
    EXPECT_EQ(call("IsLevelComplete"), "true") << "no level-done dialog";
    EXPECT_EQ(client->GetPlayerPref("LevelStateRoomARoom A1"), "Active") << "the test room moved the play order";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
