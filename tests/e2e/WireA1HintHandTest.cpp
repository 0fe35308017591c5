// Over the wire, a first start's Room A1 teaches the hint once the drawer's
// key is taken: the hand points at the HUD's help button, moves to the help
// dialog's hint button when the dialog opens, goes back to the help button
// when the dialog is closed without a hint, and goes once the hint is
// pressed (the hint then points at the room's next step). The room is
// played on to its end from there. DESKBOUND_SCREENSHOT_DIR, when set,
// receives the hand on the help dialog's hint button.
#include "DriverErrors.h"
#include "RoomWalkthrough.h"
#include "ScreenshotOut.h"
#include "WireRoom.h"
#include "WireRoomA1Play.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kHelpButton = "HudHelpButton";
constexpr const char* kHintButton = "HelpHintButton";

// The hand's first target within `looks` tenths of a second that `wanted`
// takes, else the last one it pointed at (it blinks off between its loops,
// so an empty answer says nothing).
template <class Wanted>
std::string waitForHandWhere(driver::CorvaneTestClient& client, Wanted wanted, int looks = 80) {
    std::string shown;
    for (int i = 0; i < looks; ++i) {
        const std::string seen = client.CallMethod("TestGameAdapter", "GetHintTarget");
        if (wanted(seen)) return seen;
        if (!seen.empty()) shown = seen;
        client.Wait(100);
    }
    return shown;
}

std::string waitForHand(driver::CorvaneTestClient& client, const std::string& expected) {
    return waitForHandWhere(client, [&](const std::string& seen) { return seen == expected; });
}

// Whether the hand stays off `id` for ~2 s (its loops come back within 1.5 s).
bool handStaysOff(driver::CorvaneTestClient& client, const std::string& id) {
    for (int i = 0; i < 20; ++i) {
        if (client.CallMethod("TestGameAdapter", "GetHintTarget") == "tap " + id) return false;
        client.Wait(100);
    }
    return true;
}

void openHelp(driver::CorvaneTestClient& client) {
    client.Tap(kHelpButton);
    ASSERT_NO_THROW(client.WaitForObject(kHintButton, 5000)) << "the help dialog did not open with its hint button";
}

TEST(WireA1HintHand, AFirstStartTeachesTheHintAfterTheKeyAndTheRoomStillEnds) {
    e2e::WireGame wire; // a first start, its onboarding passed
    ASSERT_TRUE(wire.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *wire.client;
    const e2e::Walkthrough a1 = e2e::readWalkthrough("A1");
    ASSERT_TRUE(a1.problems.empty()) << a1.problems.front();
    // The walkthrough up to the key's pick-up, then the rest of it.
    size_t keyTaken = 0;
    while (keyTaken < a1.steps.size() && !(a1.steps[keyTaken].object == "Key" && a1.steps[keyTaken].untilGone))
        ++keyTaken;
    ASSERT_LT(keyTaken, a1.steps.size()) << "Room A1's walkthrough no longer takes the key";
    e2e::Walkthrough before = a1, after = a1;
    before.steps.assign(a1.steps.begin(), a1.steps.begin() + static_cast<long>(keyTaken) + 1);
    after.steps.assign(a1.steps.begin() + static_cast<long>(keyTaken) + 1, a1.steps.end());

    ASSERT_NO_THROW(client.WaitForObject(e2e::firstObjectOf(a1), 20000)) << "Room A1 did not start";
    ASSERT_NO_FATAL_FAILURE(e2e::playSteps(client, before));
    EXPECT_EQ(waitForHand(client, std::string("tap ") + kHelpButton), std::string("tap ") + kHelpButton)
        << "the hand does not point at the help button once the key is taken";

    // Opened and closed without a hint: the hand goes back to the help button.
    ASSERT_NO_FATAL_FAILURE(openHelp(client));
    EXPECT_EQ(waitForHand(client, std::string("tap ") + kHintButton), std::string("tap ") + kHintButton)
        << "the open help dialog's hint button has no hand";
    client.Tap("HelpCloseButton");
    ASSERT_TRUE(e2e::walkthrough_detail::waitGone(client, kHintButton, 5000)) << "the help dialog stays";
    EXPECT_EQ(waitForHand(client, std::string("tap ") + kHelpButton), std::string("tap ") + kHelpButton)
        << "closing the help dialog does not send the hand back to the help button";

    // The hint pressed: the step ends and the hint leads on into the room.
    ASSERT_NO_FATAL_FAILURE(openHelp(client));
    EXPECT_EQ(waitForHand(client, std::string("tap ") + kHintButton), std::string("tap ") + kHintButton);
    e2e::savePicture(client, wire.data.path(), "a1-hint-hand.png");
    client.Wait(300);
    client.Tap(kHintButton);
    ASSERT_TRUE(e2e::walkthrough_detail::waitGone(client, kHintButton, 5000)) << "the help dialog stays after the hint";
    const std::string led =
        waitForHandWhere(client, [](const std::string& seen) { return seen.find("painting") != std::string::npos; }, 150);
    EXPECT_NE(led.find("painting"), std::string::npos) << "the hint after the step points at " << led;
    EXPECT_TRUE(handStaysOff(client, kHelpButton)) << "the hand comes back to the help button after the step";

    ASSERT_NO_FATAL_FAILURE(e2e::playSteps(client, after));
    EXPECT_NO_THROW(client.WaitForObject(e2e::kA1Continue, 15000)) << "Room A1 did not end after the hint step";
    EXPECT_EQ(client.GetPlayerPref("LevelStateRoomARoom A1"), "Completed");
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace
