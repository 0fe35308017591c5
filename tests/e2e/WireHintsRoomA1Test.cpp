// Room A1 finished over the test protocol by following the hints alone: at
// every step the driver asks for a hint through the HUD and does what the
// hint hand points at (a tap, a drag onto the spot the hint names, or the
// skip of the mini-game the hint says is next), knowing nothing of the
// room's solution, until the room ends.
#include "WireOnboarding.h"
#include "DriverErrors.h"
#include "WireHintFollower.h"
#include "WireRoom.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool visible(driver::CorvaneTestClient& client, const std::string& id) {
    return e2e::errorCodeOf([&] { client.AssertVisible(id); }) == "<no error>";
}

// Asks as a player does: the help dialog's hint button while hints are
// left, else the HUD's free hint once it has refilled; the first room's
// tutorial mode, on from the first start, also shows the next hint by itself.
void askForAHint(driver::CorvaneTestClient& client) {
    client.CallMethod("TestGameAdapter", "OpenDialog", {"HelpDialog"});
    if (e2e::errorCodeOf([&] { client.WaitForObject("HelpHintButton", 1500); }) == "<no error>") {
        client.Wait(300);
        client.Tap("HelpHintButton");
        return;
    }
    client.CallMethod("TestGameAdapter", "CloseDialog", {"HelpDialog"});
    client.Wait(300);
    if (visible(client, "HudFreeHintButton")) client.Tap("HudFreeHintButton"); // refills in 30 s
}

std::string hintTarget(driver::CorvaneTestClient& client) {
    for (int i = 0; i < 60; ++i) {
        const std::string target = client.CallMethod("TestGameAdapter", "GetHintTarget");
        if (!target.empty()) return target;
        client.Wait(100);
    }
    return {};
}

TEST(WireHintsRoomA1, ADriverFinishesRoomA1ByFollowingTheHintHandAtEveryStep) {
    TempDir data;
    // A player with hints to ask with: the stored inventory of an earlier start.
    {
        GameProcess first(DESKBOUND_GAME_EXE, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(),
                                               "--content", std::string(DESKBOUND_SOURCE_DIR) + "/content"});
        const int port = first.waitForTestServerPort(60);
        ASSERT_GT(port, 0);
        auto setup = driver::CorvaneTestClient::Connect("127.0.0.1", port);
        ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(*setup));
        ASSERT_NO_THROW(setup->WaitForObject("HudHelpButton", 20000));
        setup->SetPlayerPref("LocalUserInventory", R"({"coinsBalance": 0, "hintsBalance": 40, "skipsBalance": 5})");
        setup.reset();
        ASSERT_EQ(first.stop(), 0);
    }
    GameProcess game(DESKBOUND_GAME_EXE, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(),
                                          "--content", std::string(DESKBOUND_SOURCE_DIR) + "/content"});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto connected = driver::CorvaneTestClient::Connect("127.0.0.1", port);
    driver::CorvaneTestClient& client = *connected;
    ASSERT_NO_FATAL_FAILURE(e2e::passOnboarding(client));
    ASSERT_NO_THROW(client.WaitForObject("HudHelpButton", 20000)) << "Room A1 did not start";
    client.Wait(3000); // the loading panel lifts
    EXPECT_EQ(client.GetPlayerPref("LevelStateRoomARoom A1"), "Active");

    std::vector<std::string> followed;
    bool ended = false;
    for (int step = 0; step < 40 && !ended; ++step) {
        askForAHint(client);
        const std::vector<std::string> hint = words(hintTarget(client));
        ended = visible(client, "TutorialDoneContinueButton");
        if (ended) break;
        ASSERT_FALSE(hint.empty()) << "no hint at step " << step << " after " << ::testing::PrintToString(followed);
        followed.push_back(hint[0] + (hint.size() > 1 ? " " + hint[1] : std::string()));
        if (const std::optional<std::string> done = e2e::actOnPointedHint(client, hint)) {
            ASSERT_EQ(*done, "");
        } else if (hint[0] == "minigame") {
            EXPECT_EQ(client.CallMethod("TestGameAdapter", "SkipMinigame"), "true");
        } else {
            FAIL() << "a hint the driver cannot follow: " << ::testing::PrintToString(hint);
        }
        client.Wait(1500);
        // The envelope's pick-up opens the showcase: dismissed as a player does.
        if (visible(client, "ShowcaseClose")) {
            ASSERT_TRUE(e2e::tapUntilGone(client, "ShowcaseClose", "ShowcaseClose")) << "the showcase stays";
        }
        ended = visible(client, "TutorialDoneContinueButton");
    }
    ASSERT_TRUE(ended || e2e::errorCodeOf([&] { client.WaitForObject("TutorialDoneContinueButton", 5000); }) == "<no error>")
        << "the room did not end; followed " << ::testing::PrintToString(followed);
    EXPECT_EQ(client.GetPlayerPref("LevelStateRoomARoom A1"), "Completed");
    connected.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
