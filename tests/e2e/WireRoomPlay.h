#pragma once
// A room played from its start to its finish over the test protocol by test
// ids: the driver brings the room up, opens each close-up by its trigger,
// plays the lock or puzzle there with the close-up's player (tests/e2e/players),
// which works its taps, drags and held turns out from the room package, sees
// the mark its task shows in the room, and reads back the level state the
// room's finish stores.
#include "WireRoom.h"
#include "players/CloseUpPlayers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

inline const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
inline const std::string kCloseButton = "close-zoom-zone";

// --- the rooms --------------------------------------------------------------------------------

struct CloseUp {
    CloseUp() = default;
    CloseUp(std::string trigger_, std::string object_, std::string player_ = {})
        : trigger(std::move(trigger_)), object(std::move(object_)), player(std::move(player_)) {}

    std::string trigger; // the room object whose tap opens it
    std::string object;  // the lock or puzzle in the close-up package
    std::string player;  // the player's name; empty for the one named after the object's type
    std::string room;    // the room whose objects hold the trigger; empty: the trigger's plain id is tapped
};

struct PlayedRoom {
    std::string room;
    std::vector<CloseUp> closeUps; // in playing order
};

inline void PrintTo(const PlayedRoom& r, std::ostream* out) { *out << "Room " << r.room; }

// The room's folder under content/rooms: its id in lower case.
inline std::string roomFolder(const std::string& room) {
    std::string folder = room;
    for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return kContent + "/rooms/" + folder;
}

// The close-ups of Room `room`, read from its package.
inline Json closeUpsOf(const std::string& room) {
    std::ifstream file(roomFolder(room) + "/ZoomZoneAssets.json");
    return file ? Json::parse(file) : Json();
}

// The test id of room object `name` of Room `room` with its place under the
// room's objects ("room-m5-interactable-assets-clone--panel"), so that an
// object of the same name elsewhere (a dialog's panel) is not taken for it;
// "" when the room's objects do not hold it.
inline std::string roomObjectId(const std::string& room, const std::string& name) {
    std::ifstream file(roomFolder(room) + "/InteractableAssets.json");
    const Json assets = file ? Json::parse(file, nullptr, false) : Json();
    if (!assets.is_object() || !assets.contains("name")) return {};
    std::function<bool(const Json&, std::string&)> find = [&](const Json& object, std::string& path) {
        for (const Json& child : listOf(object, "children")) {
            if (!child.is_object() || !child.contains("name")) continue;
            std::string at = path + "--" + idOf(child.at("name").get<std::string>());
            if (child.at("name") == name || find(child, at)) {
                path = at;
                return true;
            }
        }
        return false;
    };
    std::string path = idOf(assets.at("name").get<std::string>() + "(Clone)");
    return find(assets, path) ? path : std::string();
}

// The id a tap on close-up `c`'s trigger goes to: the room-qualified one when
// it shows, else the trigger's plain id.
inline std::string triggerIdOf(Client& client, const CloseUp& c) {
    const std::string qualified = c.room.empty() ? std::string() : roomObjectId(c.room, c.trigger);
    return !qualified.empty() && shows(client, qualified) ? qualified : idOf(c.trigger);
}

// The player a step names, else the one for the object's type.
inline const CloseUpPlayer* playerOf(const CloseUp& c, const Json& object) {
    return c.player.empty() ? playerFor(object) : playerNamed(c.player);
}

// Opens close-up `c` of the room that is up, plays it and closes it again;
// `closeUps` is the room's close-up package.
inline void playCloseUp(Client& client, const Json& closeUps, const CloseUp& c) {
    SCOPED_TRACE(c.object);
    const Json* object = findNamed(closeUps, c.object);
    ASSERT_TRUE(object) << "not in the room's close-ups";
    const CloseUpPlayer* player = playerOf(c, *object);
    ASSERT_TRUE(player) << (c.player.empty() ? "no player for this close-up" : "no player named " + c.player);
    const std::string mark = idOf(c.trigger + "Open");
    EXPECT_NO_THROW(client.AssertNotVisible(mark)) << "done before it was played";
    client.Tap(triggerIdOf(client, c));
    ASSERT_NO_THROW(client.WaitForObject(kCloseButton, 4000)) << "the close-up did not open";
    client.Wait(600);
    player->play(client, *object, mark);
    ASSERT_NO_THROW(client.WaitForObject(mark, 5000)) << "its finish did not complete its task";
    settle(client); // a close-up does not close while its finish animates
    client.CallMethod("TestGameAdapter", "CloseZoomZone");
    waitFor(client, [&] { return !shows(client, kCloseButton); }, 5000);
    ASSERT_NO_THROW(client.AssertNotVisible(kCloseButton)) << "the close-up did not close";
    settle(client); // zoomed out
}

// Waits for Room `room`'s finish to be stored.
inline void expectStoredFinish(Client& client, const std::string& room) {
    const std::string key = "LevelStateRoom" + room.substr(0, 1) + "Room " + room;
    std::string state;
    for (int i = 0; i < 50 && state != "Completed"; ++i) {
        if (i > 0) client.Wait(100);
        if (e2e::errorCodeOf([&] { state = client.GetPlayerPref(key); }) != "<no error>") state.clear();
    }
    EXPECT_EQ(state, "Completed") << "every close-up is done, the room is not stored as finished";
}

// Plays the close-ups of Room `row.room`, which is up, in order and waits for
// the room's finish to be stored.
inline void playCloseUps(Client& client, const PlayedRoom& row) {
    client.CallMethod("AdapterRegistry", "DiscoverAndRegister"); // settle() reads the game's readiness
    const Json closeUps = closeUpsOf(row.room);
    ASSERT_FALSE(closeUps.is_null()) << "the room's close-ups are missing";
    for (const CloseUp& c : row.closeUps) ASSERT_NO_FATAL_FAILURE(playCloseUp(client, closeUps, c));
    expectStoredFinish(client, row.room);
}

} // namespace e2e
