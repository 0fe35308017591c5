// A fresh start over the wire: the onboarding dialogue plays line by line
// over Room A1 and its end opens the HUD.
#include "DriverErrors.h"
#include "WireRoom.h"

#include <gtest/gtest.h>

namespace {

TEST(WireOnboarding, AFreshStartPlaysTheOnboardingDialogueToTheHud) {
    e2e::WireGame wire(false);
    ASSERT_TRUE(wire.client) << "the test server did not start";
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_THROW(client.WaitForObject("drawer", 20000)) << "Room A1 did not start";
    ASSERT_NO_THROW(client.WaitForObject("DodCatNext", 20000)) << "the onboarding did not start";
    EXPECT_NO_THROW(client.AssertNotVisible("home-button")) << "the HUD waits for the onboarding";

    const int taps = e2e::playOnboarding(client);
    EXPECT_NE(taps, -1) << "the onboarding did not end in the HUD";
    EXPECT_GE(taps, 9) << "the dialogue ended before its lines were shown";
    EXPECT_NO_THROW(client.AssertNotVisible("DodCatNext"));
    EXPECT_EQ(e2e::errorCodeOf([&] { client.GetPlayerPref("numberOfSkippedStories"); }), "KEY_NOT_FOUND")
        << "played to its end, not skipped";
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace
