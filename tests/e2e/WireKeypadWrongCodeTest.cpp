// A wrong code over the test protocol: the driver opens Room H3's door keypad,
// enters its authored code with the last value changed and sees the keypad
// refuse it (the lock stays closed, the display goes blank after the red
// light), then enters the authored code and sees the lock's mark in the room.
#include "LockPackage.h"
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Json = e2e::LockJson;

const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
const std::string kLock = "TransitionDoorKeypad";
const std::string kMark = "door-open";

// The test id of the segment that shows `value` on display position `position`.
std::string segment(const Json& keypad, size_t position, int value) {
    std::vector<const Json*> displays;
    e2e::collect(keypad, "KeypadDisplay", displays);
    const Json& pieces = e2e::componentOf(*displays.at(position), "KeypadDisplay")->at("fields").at("displayPieces");
    const int id = pieces.at(static_cast<size_t>(value)).at("ref").get<int>();
    for (const Json& piece : e2e::listOf(*displays.at(position), "children"))
        if (piece.value("id", 0) == id) return e2e::testIdOf(piece);
    return {};
}

TEST(WireKeypadWrongCode, AWrongCodeIsRefusedAndClearedAndTheAuthoredCodeThenOpensTheLock) {
    std::ifstream file(kContent + "/rooms/h3/ZoomZoneAssets.json");
    ASSERT_TRUE(file) << "Room H3's close-ups are missing";
    const Json closeUps = Json::parse(file);
    const Json* keypad = e2e::findNamed(closeUps, kLock);
    ASSERT_TRUE(keypad) << "no door keypad in the package";
    const std::vector<int> code =
        e2e::componentOf(*keypad, "PushButtonKeypad")->at("fields").at("wantedList").get<std::vector<int>>();
    ASSERT_GE(code.size(), 2u);
    std::vector<int> wrong = code;
    wrong.back() = (wrong.back() + 1) % 10;
    const std::vector<std::string> wrongTaps = e2e::keyTaps(*keypad, wrong);
    const std::vector<std::string> rightTaps = e2e::keyTaps(*keypad, code);
    for (const std::string& id : wrongTaps) ASSERT_FALSE(id.empty()) << "a value of the code has no key";

    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    auto& client = wire.client;

    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(*client, "Room H3", "remote")); // Room A1 has a door too

    client->Tap("door");
    ASSERT_NO_THROW(client->WaitForObject("close-zoom-zone", 4000)) << "the close-up did not open";
    ASSERT_NO_THROW(client->WaitForObject(wrongTaps.front(), 4000)) << "the keypad is not in the close-up";
    client->Wait(500);

    // All but the last value: the entry shows, newest value on position 0.
    for (size_t k = 0; k + 1 < wrongTaps.size(); ++k) {
        EXPECT_NO_THROW(client->Tap(wrongTaps[k])) << wrongTaps[k];
        client->Wait(100);
    }
    for (size_t k = 0; k + 1 < wrong.size(); ++k) {
        const std::string shown = segment(*keypad, wrong.size() - 2 - k, wrong[k]);
        EXPECT_NO_THROW(client->WaitForObject(shown, 3000)) << shown << " does not show the entry";
    }
    EXPECT_NO_THROW(client->Tap(wrongTaps.back()));
    client->Wait(1000); // the red light fades and the display blanks
    for (size_t k = 0; k < wrong.size(); ++k) {
        const std::string shown = segment(*keypad, wrong.size() - 1 - k, wrong[k]);
        EXPECT_NO_THROW(client->AssertNotVisible(shown)) << shown << ": the refused entry is still shown";
    }
    EXPECT_NO_THROW(client->AssertNotVisible(kMark)) << "a wrong code opened the lock";
    EXPECT_NO_THROW(client->AssertVisible(rightTaps.front())) << "the keypad closed on a wrong code";

    for (const std::string& id : rightTaps) {
        EXPECT_NO_THROW(client->Tap(id)) << id;
        client->Wait(100);
    }
    EXPECT_NO_THROW(client->WaitForObject(kMark, 4000)) << "the authored code did not open the lock";

    EXPECT_EQ(wire.stop(), 0);
}

} // namespace
