#pragma once
// A fresh start plays the onboarding dialogue over Room A1 before the HUD
// opens: a test that plays on from there skips it first, or plays it through.

#include "DriverErrors.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

namespace e2e {

inline void passOnboarding(driver::CorvaneTestClient& client) {
    ASSERT_NO_THROW(client.WaitForObject("DodCatSkip", 30000)) << "the onboarding did not start";
    client.Tap("DodCatSkip");
    ASSERT_NO_THROW(client.WaitForObject("home-button", 10000)) << "the onboarding did not end in the HUD";
}

// Taps "next" through the onboarding's lines until the HUD shows (at most
// 40 taps); the taps it took, or -1 when the HUD never showed.
inline int playOnboarding(driver::CorvaneTestClient& client) {
    for (int taps = 1; taps <= 40; ++taps) {
        errorCodeOf([&] { client.Tap("DodCatNext"); }); // gone once the dialogue ends
        client.Wait(150);
        if (errorCodeOf([&] { client.AssertVisible("home-button"); }) == "<no error>") return taps;
    }
    return -1;
}

} // namespace e2e
