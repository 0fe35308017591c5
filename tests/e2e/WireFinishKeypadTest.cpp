// The test adapter's FinishKeypad over the test protocol: with Room A3's door
// keypad closed it finishes nothing; with its close-up open it enters the
// keypad's code, whose finish completes the keypad's task in the room.
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WireFinishKeypad, FinishKeypadOpensTheDoorKeypadOnlyWhileItsCloseUpIsOpen) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    auto& client = wire.client;
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(*client, "Room A3", "chest"));

    EXPECT_EQ(client->CallMethod("TestGameAdapter", "FinishKeypad"), "false") << "no keypad is open";
    client->Tap("door");
    ASSERT_NO_THROW(client->WaitForObject("close-zoom-zone", 4000)) << "the close-up did not open";
    client->Wait(500);
    EXPECT_NO_THROW(client->AssertNotVisible("door-open"));
    EXPECT_EQ(client->CallMethod("TestGameAdapter", "FinishKeypad"), "true");
    EXPECT_NO_THROW(client->WaitForObject("door-open", 4000)) << "the keypad's finish did not complete its task";
    EXPECT_NO_THROW(client->AssertNotVisible("chest-open")) << "only the keypad was finished";

    EXPECT_EQ(wire.stop(), 0);
}

} // namespace
