// Room A3's two code locks opened over the test protocol by test ids: the
// driver brings the room up with SpawnLevelByID, taps each lock's trigger,
// enters the code authored in the room package (wheel taps, keypad keys) and
// reads back what each finish completed: the lock's mark in the room, and
// that the room still waits for its switch board (its walkthrough, played
// by RoomWalkthroughTest, takes the room to its finish).
#include "DriverErrors.h"
#include "LockPackage.h"
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Json = e2e::LockJson;
using e2e::codeTaps;
using e2e::findNamed;

const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
const std::string kCloseButton = "close-zoom-zone";
const std::string kLevelState = "LevelStateRoomARoom A3";

TEST(WireRoomA3Locks, ADriverOpensBothLocksFromTheirAuthoredCodesAndTheRoomWaitsForItsSwitchBoard) {
    std::ifstream file(kContent + "/rooms/a3/ZoomZoneAssets.json");
    ASSERT_TRUE(file) << "Room A3's close-ups are missing";
    const Json closeUps = Json::parse(file);

    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    auto& client = wire.client;

    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(*client, "Room A3", "chest"));

    struct Lock {
        const char* trigger; // the room object whose tap opens the close-up
        const char* lock;    // the lock's object in the close-up package
        const char* mark;    // shown in the room once the lock's task is done
    };
    const Lock locks[] = {
        {"chest", "Padlock", "chest-open"},
        {"door", "DoorKeypad", "door-open"},
    };
    for (const Lock& lock : locks) {
        SCOPED_TRACE(lock.lock);
        const Json* authored = findNamed(closeUps, lock.lock);
        ASSERT_TRUE(authored) << "no lock in the package";
        const std::vector<std::string> taps = codeTaps(*authored);
        ASSERT_FALSE(taps.empty()) << "the lock would open without a tap";

        EXPECT_NO_THROW(client->AssertNotVisible(lock.mark)) << "done before its code was entered";
        client->Tap(lock.trigger);
        ASSERT_NO_THROW(client->WaitForObject(kCloseButton, 4000)) << "the close-up did not open";
        ASSERT_NO_THROW(client->WaitForObject(taps.front(), 4000)) << "the lock is not in the close-up";
        client->Wait(500);
        for (const std::string& id : taps) {
            EXPECT_NO_THROW(client->Tap(id)) << id;
            client->Wait(150); // a wheel's step ends
        }
        ASSERT_NO_THROW(client->WaitForObject(lock.mark, 4000)) << "the lock's finish did not complete its task";
        client->CallMethod("TestGameAdapter", "CloseZoomZone");
        client->Wait(500);
        ASSERT_NO_THROW(client->AssertNotVisible(kCloseButton)) << "the close-up did not close";
    }

    std::string state;
    client->Wait(2000); // the room's finish would be stored by now
    if (e2e::errorCodeOf([&] { state = client->GetPlayerPref(kLevelState); }) != "<no error>") state.clear();
    EXPECT_NE(state, "Completed") << "the room finished before its switch board was solved";

    EXPECT_EQ(wire.stop(), 0);
}

} // namespace
