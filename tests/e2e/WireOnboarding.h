#pragma once
// A fresh start plays the onboarding dialogue over Room A1 before the HUD
// opens: a test that plays on from there skips it first.

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

namespace e2e {

inline void passOnboarding(driver::CorvaneTestClient& client) {
    ASSERT_NO_THROW(client.WaitForObject("DodCatSkip", 30000)) << "the onboarding did not start";
    client.Tap("DodCatSkip");
    ASSERT_NO_THROW(client.WaitForObject("home-button", 10000)) << "the onboarding did not end in the HUD";
}

} // namespace e2e
