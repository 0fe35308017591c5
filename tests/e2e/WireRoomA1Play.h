#pragma once
// Room A1 played over the test protocol by test ids, from its start to the
// door that finishes it: the envelope, the drawer's key, the painting's
// note, the lamp, the key dragged from the bar onto the door, the dossier in
// the drawer's close-up. The caller waits for the room's objects first.
#include "DriverErrors.h"
#include "WireOnboarding.h"

#include "driver/CorvaneTestClient.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {

// The bar's items, the close-up's close button and the tutorial dialog's
// continue button, by their test ids.
inline const std::string kA1BarKey = "game-canvas/key-clone";
inline const std::string kA1BarNote = "game-canvas/note-clone";
inline const std::string kA1CloseButton = "close-zoom-zone";
inline const std::string kA1Continue = "TutorialDoneContinueButton";

inline void playRoomA1(driver::CorvaneTestClient& client) {
    client.Wait(1500); // the loading panel lifts

    client.Tap("door"); // locked: it waits for the envelope, the drawer and the painting
    ASSERT_NO_FATAL_FAILURE(collectEnvelopeA1(client));
    client.Tap("drawer"); // the drawer opens into its close-up; its close button shows
    ASSERT_NO_THROW(client.WaitForObject(kA1CloseButton, 4000)) << "the close-up did not open";
    ASSERT_NO_THROW(client.WaitForObject("key", 4000)) << "the drawer did not open";
    client.Wait(500);
    client.Tap(kA1CloseButton);
    ASSERT_NO_THROW(client.AssertNotVisible(kA1CloseButton)) << "the close-up did not close";
    client.Wait(500);
    client.Tap("key");
    ASSERT_NO_THROW(client.WaitForObject(kA1BarKey, 4000)) << "the key did not reach the bar";
    client.Wait(1500); // the flight ends

    for (int i = 0; i < 3; ++i) {
        client.Tap("painting");
        client.Wait(300);
    }
    ASSERT_NO_THROW(client.WaitForObject("note", 4000)) << "the note did not fall out";
    client.Wait(1000);
    client.Tap("lamp");
    client.Tap("note");
    ASSERT_NO_THROW(client.WaitForObject(kA1BarNote, 4000)) << "the note did not reach the bar";
    client.Wait(1500);
    client.Tap(kA1BarNote); // read it

    // The key is dragged out of the bar onto the door.
    game::testing::Command drag = client.CreateCommand("drag", kA1BarKey);
    drag.endObjectId = "door";
    drag.duration = 0.5f;
    const driver::CommandResult dragged = client.SendAndWait(drag);
    ASSERT_FALSE(dragged.Error) << dragged.ErrorCode << ": " << *dragged.Error;
    client.Wait(500);
    EXPECT_NO_THROW(client.AssertNotVisible(kA1BarKey)) << "the used key stays in the bar";

    // The dossier in the drawer's close-up: opened and shut by two taps, out
    // again as the back button does, then the door.
    client.Tap("drawer");
    ASSERT_NO_THROW(client.WaitForObject(kA1CloseButton, 4000)) << "the close-up did not open";
    ASSERT_NO_THROW(client.WaitForObject("dossier", 4000)) << "the dossier is not in the close-up";
    client.Wait(500);
    client.Tap("dossier");
    client.Wait(300);
    client.Tap("dossier");
    client.CallMethod("AdapterRegistry", "DiscoverAndRegister"); // "0" when the caller registered it
    client.CallMethod("TestGameAdapter", "CloseZoomZone");
    client.Wait(500);
    ASSERT_NO_THROW(client.AssertNotVisible(kA1CloseButton)) << "the close-up did not close";
    client.Tap("door");
}

} // namespace e2e
