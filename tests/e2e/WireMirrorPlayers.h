#pragma once
// Wire players for the mirrors and the pigpen dial of room R2 and the magnet
// safe and the mixing plates of room R5, each worked out from the room
// package's data; R5's lasers go to the ring player.
#include "WireRingPlayers.h"
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace e2e {

// The loose mirror put in its frame, each mirror tapped on to its right
// position, then the goal that the light reaches.
inline void playMirrors(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "Room_R2_MirrorMG");
    EXPECT_NO_THROW(client.Tap(idOf("MirrorPiece")));
    client.Wait(300);
    const struct {
        const char* mirror;
        int at, right, positions;
    } mirrors[] = {{"Mirror1", f.value("mirrorOneIndex", 0), 2, 3}, {"Mirror2", f.value("mirrorTwoIndex", 0), 1, 2}};
    for (const auto& m : mirrors)
        for (int at = m.at; at != m.right; at = (at + 1) % m.positions) {
            EXPECT_NO_THROW(client.Tap(idOf(m.mirror)));
            client.Wait(300);
        }
    ASSERT_NO_THROW(client.WaitForObject(idOf("LitPanel"), 3000)) << "the light does not reach the goal";
    EXPECT_NO_THROW(client.Tap(idOf("LitPanel")));
}

// The word read off the clue on the box's lid, each letter dialled: the dial
// grabbed at the mark of where it stands, held and let go on the mark of the
// letter's position (one each 45 degrees).
inline void playPigPen(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    std::map<int, int> word; // place -> letter
    const std::regex clue(name + "Clue([0-9]+)Letter([0-9])");
    std::function<void(const Json&)> read = [&](const Json& o) {
        std::smatch m;
        const std::string n = o.value("name", "");
        if (std::regex_match(n, m, clue)) word[std::stoi(m[1])] = std::stoi(m[2]);
        for (const Json& c : e2e::listOf(o, "children")) read(c);
    };
    read(puzzle);
    ASSERT_EQ(word.size(), 6u) << "the lid shows no word of six letters";
    int at = 0;
    for (const auto& [place, letter] : word) {
        send(client, "press", idOf(name + "Tick" + std::to_string(at)));
        client.Wait(40);
        send(client, "hold", idOf(name + "Tick" + std::to_string(letter)));
        client.Wait(40);
        send(client, "release", idOf(name + "Tick" + std::to_string(letter)));
        client.Wait(400); // the snap
        at = letter;
    }
}

// The magnet dragged onto each stage's find piece and held there past the second.
inline void playMagnetSafe(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "Room_R5_SafeController");
    std::map<int, std::string> ids;
    collectIds(puzzle, ids);
    const std::string magnet = ids.at(f.at("magnet").at("ref").get<int>());
    for (const Json& stage : f.at("findPieces")) {
        send(client, "drag", magnet, ids.at(stage.at("ref").get<int>()));
        client.Wait(static_cast<int>(1000 * f.value("allHitHoldDuration", 1.0f)) + 600);
    }
}

// Each ingredient key of the wanted batch pressed in turn, then the batch judged.
inline void playBatch(Client& client, const Json& puzzle) {
    std::map<int, std::string> keys;
    for (const Json* key : partsOf(puzzle, "OrderedPressKey"))
        keys[fieldsOf(*key, "OrderedPressKey").at("BtnIndex").get<int>()] = testIdOf(*key);
    const Json& batch = fieldsOf(puzzle, "BatchPresses");
    for (int wanted : batch.at("wanted")) {
        EXPECT_NO_THROW(client.Tap(keys.at(wanted))) << wanted;
        client.Wait(250);
    }
    client.Wait(static_cast<int>(1000 * batch.value("judgeSeconds", 0.0f)) + 300);
}

// Only a skip ends it: the player skips it, as the puzzle asks.
inline void skipIt(Client& client) { EXPECT_EQ(client.CallMethod("TestGameAdapter", "SkipMinigame"), "true"); }

inline const CloseUpPlayer kMirrorPlayers[] = {
    {"Room_R2_MirrorMG", [](Client& c, const Json& o, const std::string&) { playMirrors(c, o); }},
    {"Room_R2_PigPenController", [](Client& c, const Json& o, const std::string&) { playPigPen(c, o); }},
    {"Room_R5_SafeController", [](Client& c, const Json& o, const std::string&) { playMagnetSafe(c, o); }},
    {"BatchPresses", [](Client& c, const Json& o, const std::string&) { playBatch(c, o); }},
    {"Room_R5_TabletController", [](Client& c, const Json&, const std::string&) { skipIt(c); }},
    {"LaserRingsMinigame", playLasers},
};

} // namespace e2e
