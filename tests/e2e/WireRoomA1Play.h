#pragma once
// Room A1 played over the test protocol from its walkthrough
// (content/rooms/a1/walkthrough.json), from its start to the door that
// finishes it. The caller passes the onboarding first.
#include "RoomWalkthrough.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {

// The continue button of the dialog the finished room opens, by its test id.
inline const std::string kA1Continue = "TutorialDoneContinueButton";

inline void playRoomA1(driver::CorvaneTestClient& client) {
    const Walkthrough a1 = readWalkthrough("A1");
    ASSERT_TRUE(a1.problems.empty()) << a1.problems.front();
    ASSERT_NO_FATAL_FAILURE(playSteps(client, a1));
}

} // namespace e2e
