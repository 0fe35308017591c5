#pragma once
// A room played from its start to its finish over the test protocol by test
// ids: the driver brings the room up, opens each close-up by its trigger,
// plays the lock or puzzle there with taps, drags and held turns worked out
// from the room package, sees the mark its task shows in the room, and reads
// back the level state the room's finish stores. A player per kind of
// close-up, chosen by the controller type in the package; a test may pass
// players of its own, tried before these.
#include "DriverErrors.h"
#include "LockPackage.h"
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace e2e {

using Client = driver::CorvaneTestClient;
using Json = LockJson;

inline const std::string kContent = std::string(DESKBOUND_SOURCE_DIR) + "/content";
inline const std::string kCloseButton = "close-zoom-zone";

inline const Json& fieldsOf(const Json& object, const char* type) { return componentOf(object, type)->at("fields"); }

inline std::vector<const Json*> partsOf(const Json& puzzle, const char* type) {
    std::vector<const Json*> parts;
    collect(puzzle, type, parts);
    return parts;
}

inline void send(Client& client, const std::string& action, const std::string& id, const std::string& endId = {}) {
    game::testing::Command command = client.CreateCommand(action, id);
    command.endObjectId = endId;
    if (action == "drag") command.duration = 0.5f;
    const driver::CommandResult result = client.SendAndWait(command);
    EXPECT_FALSE(result.Error) << action << " " << id << ": " << result.ErrorCode << " " << result.Error.value_or("");
}

// The test id of an object of this name.
inline std::string idOf(const std::string& name) { return testIdOf(Json{{"name", name}}); }

inline float wrap(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// The test ids of the package objects by their object ids.
inline void collectIds(const Json& object, std::map<int, std::string>& out) {
    if (object.contains("id")) out[object.at("id").get<int>()] = testIdOf(object);
    for (const Json& child : e2e::listOf(object, "children")) collectIds(child, out);
}

// The test id of dial `name`'s tick nearest `degrees` (one each 15 degrees).
inline std::string dialTick(const std::string& name, float degrees) {
    return idOf(name + "Tick" + std::to_string(static_cast<int>(std::lround(wrap(degrees))) % 360));
}

// --- the players: one per kind of close-up, from the package's data --------------------------

inline void playLock(Client& client, const Json& lock) {
    for (const std::string& id : e2e::codeTaps(lock)) {
        EXPECT_NO_THROW(client.Tap(id)) << id;
        client.Wait(150); // a wheel's step ends
    }
}

inline void playOrderedPresses(Client& client, const Json& puzzle) {
    std::map<int, std::string> keys;
    for (const Json* key : partsOf(puzzle, "OrderedPressKey"))
        keys[fieldsOf(*key, "OrderedPressKey").at("BtnIndex")] = testIdOf(*key);
    for (int value : fieldsOf(puzzle, "OrderedPresses").at("wanted")) {
        EXPECT_NO_THROW(client.Tap(keys.at(value))) << value;
        client.Wait(100);
    }
}

// Each place in turn gets an allowed piece: the piece is dragged onto the one
// there, and they swap. `type` names the pieces' component, `allowedKey` the
// list of places each may stand on. With `taps` the piece is tapped and then the one there.
inline void playSwaps(Client& client, const Json& puzzle, const char* type, const char* allowedKey, bool taps = false) {
    struct Piece {
        std::string id;
        int place;
        std::vector<int> allowed;
    };
    std::vector<Piece> pieces;
    for (const Json* p : partsOf(puzzle, type)) {
        const Json& f = fieldsOf(*p, type);
        pieces.push_back({testIdOf(*p), f.at("currentID"), f.at(allowedKey).get<std::vector<int>>()});
    }
    auto allows = [](const Piece& p, int place) { return std::count(p.allowed.begin(), p.allowed.end(), place) > 0; };
    std::vector<int> places;
    for (const Piece& p : pieces) places.push_back(p.place);
    std::sort(places.begin(), places.end());
    std::vector<int> fixed;
    for (int place : places) {
        auto holder = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.place == place; });
        if (!allows(*holder, place)) {
            auto mover = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) {
                return p.place != place && !std::count(fixed.begin(), fixed.end(), p.place) && allows(p, place);
            });
            ASSERT_NE(mover, pieces.end()) << "no piece may stand on place " << place;
            if (taps) {
                EXPECT_NO_THROW(client.Tap(mover->id));
                EXPECT_NO_THROW(client.Tap(holder->id));
            } else {
                send(client, "drag", mover->id, holder->id);
            }
            client.Wait(500); // both glide to their new places
            std::swap(mover->place, holder->place);
        }
        fixed.push_back(place);
    }
}

// Each tile tapped until it stands on a state it is right on, a turn at a time.
inline void playTurningTiles(Client& client, const Json& puzzle) {
    for (const Json* tile : partsOf(puzzle, "TurnTile")) {
        const Json& f = fieldsOf(*tile, "TurnTile");
        const int states = f.contains("pictures") ? static_cast<int>(f.at("pictures").size()) : 4;
        const std::vector<int> good = f.at("goodIDs").get<std::vector<int>>();
        const bool symmetrical = f.value("symmetrical", false);
        int state = f.value("currentID", 0);
        auto right = [&](int s) {
            return std::find(good.begin(), good.end(), s) != good.end() ||
                   (symmetrical && std::find(good.begin(), good.end(), (s + 2) % states) != good.end());
        };
        for (int guard = 0; guard < states && !right(state); ++guard) {
            EXPECT_NO_THROW(client.Tap(testIdOf(*tile)));
            client.Wait(250);
            state = (state + 1) % states;
        }
    }
}

// The wheel is grabbed at its handle and held on the ticks around it, 15
// degrees at a time, the way each target wants, and let go on the target.
inline void playDial(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    const std::string handle = idOf(name + "Handle");
    auto tick = [&](float degrees) { return dialTick(name, degrees); };
    float at = 0;
    for (const Json& target : fieldsOf(puzzle, "TargetAngleDial").at("winPositions")) {
        const float to = target.at("staticAngle");
        const float way = target.value("counterclockwise", false) ? wrap(to - at) : -wrap(at - to);
        const int steps = static_cast<int>(std::lround(std::abs(way) / 15));
        send(client, "press", handle);
        for (int k = 1; k <= steps; ++k) {
            client.Wait(40);
            send(client, "hold", tick(at + std::copysign(15.0f * static_cast<float>(k), way)));
        }
        client.Wait(40);
        send(client, "release", tick(to));
        client.Wait(400);
        at = to;
    }
}

// The sequence is watched (the lead-in and a pulse per entry), then pressed;
// should a press fall into a replay, the next replay is waited out.
inline void playSequence(Client& client, const Json& puzzle, const std::string& mark) {
    std::vector<std::string> buttons;
    for (const Json* b : partsOf(puzzle, "SequenceButton")) buttons.push_back(testIdOf(*b));
    const Json& sequence = fieldsOf(puzzle, "SequenceMemory").at("sequences").at(0).at("sequenceList");
    client.Wait(700 + 400 * static_cast<int>(sequence.size()));
    for (int attempt = 0; attempt < 3; ++attempt) {
        for (int b : sequence) {
            EXPECT_NO_THROW(client.Tap(buttons.at(static_cast<size_t>(b))));
            client.Wait(80);
        }
        if (e2e::errorCodeOf([&] { client.WaitForObject(mark, 2000); }) == "<no error>") return;
        client.Wait(900 + 400 * static_cast<int>(sequence.size()));
    }
}

// Each dial is tapped once it has turned into the middle of its window
// (within 15 degrees of 0), its angle read from where its needle stands.
inline void playTiming(Client& client, const Json& puzzle) {
    for (const Json* dial : partsOf(puzzle, "TimingDial")) {
        const std::string name = dial->at("name");
        bool tapped = false;
        for (int i = 0; i < 300 && !tapped; ++i) {
            std::optional<game::testing::ObjectInfo> centre, needle;
            for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects) {
                if (o.name == name) centre = o;
                if (o.name == name + "Needle") needle = o;
            }
            ASSERT_TRUE(centre && needle) << name << " or its needle is not in the tree";
            // the needle points up at 0 degrees and turns with the dial
            const float angle = wrap(std::atan2(-(needle->positionX - centre->positionX),
                                                needle->positionY - centre->positionY) * 57.29578f);
            if (angle <= 15 || angle >= 345) {
                EXPECT_NO_THROW(client.Tap(idOf(name)));
                tapped = true;
            } else {
                client.Wait(50);
            }
        }
        EXPECT_TRUE(tapped) << name << " never turned into its window";
    }
}

// A player for the close-ups whose package object carries a component of `type`.
struct CloseUpPlayer {
    const char* type;
    void (*play)(Client& client, const Json& object, const std::string& mark);
};

inline const CloseUpPlayer kPlayers[] = {
    {"ScrollWheelLock", [](Client& c, const Json& o, const std::string&) { playLock(c, o); }},
    {"PushButtonKeypad", [](Client& c, const Json& o, const std::string&) { playLock(c, o); }},
    {"OrderedPresses", [](Client& c, const Json& o, const std::string&) { playOrderedPresses(c, o); }},
    {"SwapBoardMinigame",
     [](Client& c, const Json& o, const std::string&) { playSwaps(c, o, "SwapPiece", "finalIDs"); }},
    {"TapSwapMinigame",
     [](Client& c, const Json& o, const std::string&) { playSwaps(c, o, "TapSwapPiece", "solutions"); }},
    {"TurningTilesMinigame", [](Client& c, const Json& o, const std::string&) { playTurningTiles(c, o); }},
    {"TargetAngleDial", [](Client& c, const Json& o, const std::string&) { playDial(c, o); }},
    {"SequenceMemory", [](Client& c, const Json& o, const std::string& mark) { playSequence(c, o, mark); }},
    {"TimingDials", [](Client& c, const Json& o, const std::string&) { playTiming(c, o); }},
};

// The first of `extra`, then of the shared players, whose type the object carries.
inline const CloseUpPlayer* playerFor(const Json& object, std::span<const CloseUpPlayer> extra) {
    for (const CloseUpPlayer& p : extra)
        if (componentOf(object, p.type)) return &p;
    for (const CloseUpPlayer& p : kPlayers)
        if (componentOf(object, p.type)) return &p;
    return nullptr;
}

// --- the rooms --------------------------------------------------------------------------------

struct CloseUp {
    const char* trigger; // the room object whose tap opens it
    const char* object;  // the lock or puzzle in the close-up package
};

struct PlayedRoom {
    const char* room;
    std::vector<CloseUp> closeUps; // in playing order
};

inline void PrintTo(const PlayedRoom& r, std::ostream* out) { *out << "Room " << r.room; }

// The room's close-ups of `row.room`, read from its package.
inline Json closeUpsOf(const std::string& room) {
    std::string folder = room;
    folder[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(folder[0])));
    std::ifstream file(kContent + "/rooms/" + folder + "/ZoomZoneAssets.json");
    return file ? Json::parse(file) : Json();
}

// Plays the close-ups of Room `row.room`, which is up, in order and waits for
// the room's finish to be stored.
inline void playCloseUps(Client& client, const PlayedRoom& row, std::span<const CloseUpPlayer> players = {}) {
    const std::string room = row.room;
    const Json closeUps = closeUpsOf(room);
    ASSERT_FALSE(closeUps.is_null()) << "the room's close-ups are missing";
    for (const CloseUp& c : row.closeUps) {
        SCOPED_TRACE(c.object);
        const Json* object = findNamed(closeUps, c.object);
        ASSERT_TRUE(object) << "not in the room's close-ups";
        const std::string mark = idOf(std::string(c.trigger) + "Open");
        EXPECT_NO_THROW(client.AssertNotVisible(mark)) << "done before it was played";
        client.Tap(idOf(c.trigger));
        ASSERT_NO_THROW(client.WaitForObject(kCloseButton, 4000)) << "the close-up did not open";
        client.Wait(600);
        const CloseUpPlayer* player = playerFor(*object, players);
        ASSERT_TRUE(player) << "no player for this close-up";
        player->play(client, *object, mark);
        ASSERT_NO_THROW(client.WaitForObject(mark, 5000)) << "its finish did not complete its task";
        client.CallMethod("TestGameAdapter", "CloseZoomZone");
        client.Wait(500);
        ASSERT_NO_THROW(client.AssertNotVisible(kCloseButton)) << "the close-up did not close";
    }

    const std::string key = "LevelStateRoom" + room.substr(0, 1) + "Room " + room;
    std::string state;
    for (int i = 0; i < 50 && state != "Completed"; ++i) {
        client.Wait(100);
        if (e2e::errorCodeOf([&] { state = client.GetPlayerPref(key); }) != "<no error>") state.clear();
    }
    EXPECT_EQ(state, "Completed") << "every close-up is done, the room is not stored as finished";
}

// Plays Room `row.room` on a fresh game over the wire, close-up by close-up,
// and checks that its finish is stored.
inline void playRoom(const PlayedRoom& row, std::span<const CloseUpPlayer> players = {}) {
    ASSERT_FALSE(closeUpsOf(row.room).is_null()) << "the room's close-ups are missing";
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client) << "the test server did not start";
    Client& client = *wire.client;
    ASSERT_NO_FATAL_FAILURE(e2e::spawnRoom(client, std::string("Room ") + row.room, idOf(row.closeUps.front().trigger)));
    ASSERT_NO_FATAL_FAILURE(playCloseUps(client, row, players));
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace e2e
