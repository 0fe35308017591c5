// Room A3's two code locks opened over the test protocol by test ids: the
// driver brings the room up with SpawnLevelByID, taps each lock's trigger,
// enters the code authored in the room package (wheel taps, keypad keys) and
// reads back what each finish completed: the lock's mark in the room and, once
// both are open, the level state the room's finish stores.
#include "DriverErrors.h"
#include "GameProcess.h"
#include "ProcessRunner.h"

#include "driver/CorvaneTestClient.h"
#include "game/testing/ids/TestIdNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using game::testing::TestIdNames;

const std::string kGame = DESKBOUND_GAME_EXE;
const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
const std::string kCloseButton = "close-zoom-zone";
const std::string kLevelState = "LevelStateRoomARoom A3";

// The array `object` holds under `key`, by reference (an empty one when it has none).
const Json& listOf(const Json& object, const char* key) {
    static const Json kNone = Json::array();
    const auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : kNone;
}

const Json* componentOf(const Json& object, const std::string& type) {
    for (const Json& c : listOf(object, "components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

const Json* findNamed(const Json& object, const std::string& name) {
    if (object.value("name", "") == name) return &object;
    for (const Json& child : listOf(object, "children"))
        if (const Json* found = findNamed(child, name)) return found;
    return nullptr;
}

void collect(const Json& object, const std::string& type, std::vector<const Json*>& out) {
    if (componentOf(object, type)) out.push_back(&object);
    for (const Json& child : listOf(object, "children")) collect(child, type, out);
}

// The taps that enter `lock`'s authored code, as test ids in order: each wheel
// is tapped on from its start face to its finish face; a keypad's keys follow
// its wanted list.
std::vector<std::string> codeTaps(const Json& lock) {
    std::vector<std::string> taps;
    std::vector<const Json*> wheels;
    collect(lock, "ScrollWheel", wheels);
    for (const Json* wheel : wheels) {
        const Json& fields = componentOf(*wheel, "ScrollWheel")->at("fields");
        const int n = static_cast<int>(fields.at("faces").size());
        const int steps = ((fields.at("finishIndex").get<int>() - fields.value("currentIndex", 0)) % n + n) % n;
        const std::string id = TestIdNames::toKebabCase(wheel->at("name").get<std::string>());
        taps.insert(taps.end(), static_cast<size_t>(steps), id);
    }
    std::vector<const Json*> keys;
    collect(lock, "PushButtonKey", keys);
    if (const Json* keypad = componentOf(lock, "PushButtonKeypad"))
        for (const Json& value : keypad->at("fields").at("wantedList"))
            for (const Json* key : keys)
                if (componentOf(*key, "PushButtonKey")->at("fields").value("BtnIndex", -100) == value.get<int>())
                    taps.push_back(TestIdNames::toKebabCase(key->at("name").get<std::string>()));
    return taps;
}

TEST(WireRoomA3Locks, ADriverOpensBothLocksFromTheirAuthoredCodesAndTheRoomStoresItsFinish) {
    std::ifstream file(kContent + "/rooms/a3/ZoomZoneAssets.json");
    ASSERT_TRUE(file) << "Room A3's close-ups are missing";
    const Json closeUps = Json::parse(file);

    TempDir data;
    GameProcess game(kGame, {"--headless", "--fps", "60", "--test-server=0", "--data", data.path(), "--content", kContent});
    const int port = game.waitForTestServerPort(60);
    ASSERT_GT(port, 0);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", port);

    ASSERT_NO_THROW(client->WaitForObject("drawer", 20000)) << "Room A1 did not start";
    EXPECT_EQ(client->CallMethod("AdapterRegistry", "DiscoverAndRegister"), "1");
    client->CallMethod("TestGameAdapter", "SpawnLevelByID", {"Room A3"});
    ASSERT_NO_THROW(client->WaitForObject("chest", 20000)) << "Room A3 did not load";
    client->Wait(1500); // the loading panel lifts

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
    for (int i = 0; i < 50 && state != "Completed"; ++i) {
        client->Wait(100);
        if (e2e::errorCodeOf([&] { state = client->GetPlayerPref(kLevelState); }) != "<no error>") state.clear();
    }
    EXPECT_EQ(state, "Completed") << "both locks are open, the room is not stored as finished";

    client.reset();
    EXPECT_EQ(game.stop(), 0);
}

} // namespace
