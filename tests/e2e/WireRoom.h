#pragma once
// Bringing a room up over the test protocol on a game that started in Room A1.

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {

// Registers the game's adapter, spawns `level` and waits for `roomObject`
// (an object of that room that Room A1 does not have) and for the loading
// panel to lift.
inline void spawnRoom(driver::CorvaneTestClient& client, const std::string& level, const std::string& roomObject) {
    ASSERT_NO_THROW(client.WaitForObject("drawer", 20000)) << "Room A1 did not start";
    EXPECT_EQ(client.CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    client.CallMethod("TestGameAdapter", "SpawnLevelByID", {level});
    ASSERT_NO_THROW(client.WaitForObject(roomObject, 20000)) << level << " did not load";
    client.Wait(1500);
}

} // namespace e2e
