#pragma once
// Room A1 played by test ids over the test protocol, from its first screen
// to the door that ends it (the adapter registered).

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {

// Room A1 from its first screen to the door that ends it.
inline void playRoomA1(driver::CorvaneTestClient& client) {
    const std::string closeButton = "close-zoom-zone";
    client.Wait(1500);
    client.Tap("door"); // locked yet
    client.Tap("drawer");
    ASSERT_NO_THROW(client.WaitForObject(closeButton, 4000));
    ASSERT_NO_THROW(client.WaitForObject("key", 4000));
    client.Wait(500);
    client.Tap(closeButton);
    client.Wait(500);
    client.Tap("key");
    ASSERT_NO_THROW(client.WaitForObject("game-canvas/key-clone", 4000));
    client.Wait(1500);
    for (int i = 0; i < 3; ++i) {
        client.Tap("painting");
        client.Wait(300);
    }
    ASSERT_NO_THROW(client.WaitForObject("note", 4000));
    client.Wait(1000);
    client.Tap("lamp");
    client.Tap("note");
    ASSERT_NO_THROW(client.WaitForObject("game-canvas/note-clone", 4000));
    client.Wait(1500);
    client.Tap("game-canvas/note-clone"); // read it
    game::testing::Command drag = client.CreateCommand("drag", "game-canvas/key-clone");
    drag.endObjectId = "door";
    drag.duration = 0.5f;
    ASSERT_FALSE(client.SendAndWait(drag).Error);
    client.Wait(500);
    client.Tap("drawer");
    ASSERT_NO_THROW(client.WaitForObject("dossier", 4000));
    client.Wait(500);
    client.Tap("dossier"); // open it
    client.Wait(300);
    client.Tap("dossier"); // and shut it
    client.CallMethod("TestGameAdapter", "CloseZoomZone");
    client.Wait(500);
    client.Tap("door");
}

} // namespace e2e
