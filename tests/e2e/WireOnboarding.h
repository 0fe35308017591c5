#pragma once
// A fresh start plays the onboarding dialogue over Room A1 before the HUD
// opens; the room's opening blink then opens the story dialog with the
// first room's line. A test that plays on from there skips the dialogue
// and taps the line away, or plays the dialogue through.

#include "DriverErrors.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {

// Taps `tapId` until `goneId` is gone (a dialog may ignore taps for a while); whether it went.
inline bool tapUntilGone(driver::CorvaneTestClient& client, const std::string& tapId, const std::string& goneId) {
    for (int i = 0; i < 40; ++i) {
        client.Tap(tapId);
        client.Wait(250);
        if (errorCodeOf([&] { client.AssertNotVisible(goneId); }) == "<no error>") return true;
    }
    return false;
}

// The story dialog the opening blink opens, its line tapped away.
inline void passOpening(driver::CorvaneTestClient& client) {
    ASSERT_NO_THROW(client.WaitForObject("StoryTapToContinue", 20000)) << "the opening did not open the story dialog";
    ASSERT_TRUE(tapUntilGone(client, "StoryTapToContinue", "StoryDialogText")) << "the first room's line stays";
}

inline void passOnboarding(driver::CorvaneTestClient& client) {
    ASSERT_NO_THROW(client.WaitForObject("DodCatSkip", 30000)) << "the onboarding did not start";
    client.Tap("DodCatSkip");
    ASSERT_NO_THROW(client.WaitForObject("home-button", 10000)) << "the onboarding did not end in the HUD";
    ASSERT_NO_FATAL_FAILURE(passOpening(client));
}

// Taps "next" through the onboarding's lines until the HUD shows (at most
// 40 taps); the taps it took, or -1 when the HUD never showed. The
// opening's story dialog comes after.
inline int playOnboarding(driver::CorvaneTestClient& client) {
    for (int taps = 1; taps <= 40; ++taps) {
        errorCodeOf([&] { client.Tap("DodCatNext"); }); // gone once the dialogue ends
        client.Wait(150);
        if (errorCodeOf([&] { client.AssertVisible("home-button"); }) == "<no error>") return taps;
    }
    return -1;
}

// Room A1's envelope tapped up and the showcase dismissed once it has opened.
inline void collectEnvelopeA1(driver::CorvaneTestClient& client) {
    ASSERT_TRUE(tapUntilGone(client, "EnvelopeA1", "EnvelopeA1")) << "the envelope is not picked up";
    ASSERT_NO_THROW(client.WaitForObject("ShowcaseClose", 5000)) << "the showcase did not open";
    ASSERT_TRUE(tapUntilGone(client, "ShowcaseClose", "ShowcaseClose")) << "the showcase stays";
}

} // namespace e2e
