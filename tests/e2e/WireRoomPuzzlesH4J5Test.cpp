// The rooms of H4 to J5 whose puzzles are all built, each played from its
// start to its finish over the test protocol, with a player for each of
// their puzzles worked out from the room package.
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using e2e::Client;
using e2e::CloseUpPlayer;
using e2e::fieldsOf;
using e2e::idOf;
using e2e::Json;
using e2e::partsOf;
using e2e::PlayedRoom;
using e2e::send;
using e2e::testIdOf;

void tapTimes(Client& client, const std::string& id, int times, int waitMs = 80) {
    for (int k = 0; k < times; ++k) {
        EXPECT_NO_THROW(client.Tap(id)) << id;
        client.Wait(waitMs);
    }
}

// The knob is held towards each mark in the wanted order and let go there.
void playGramophone(Client& client, const Json&) {
    for (const char* mark : {"RedMark", "YellowMark", "BlueMark"}) {
        send(client, "press", idOf("GramophoneKnob"));
        client.Wait(40);
        send(client, "hold", idOf(mark));
        client.Wait(40);
        send(client, "release", idOf(mark));
        client.Wait(200);
    }
}

// Each tile is tapped on to its first right picture (pipes and tiles alike).
void playTiles(Client& client, const Json& puzzle) {
    for (const Json* tile : partsOf(puzzle, "CycleTile")) {
        const Json& f = fieldsOf(*tile, "CycleTile");
        const int n = static_cast<int>(f.at("piecesSprites").size());
        const int target = f.contains("finalIDs") ? f.at("finalIDs").at(0).get<int>() : f.at("finalID").get<int>();
        tapTimes(client, testIdOf(*tile), ((target - f.at("currentID").get<int>()) % n + n) % n);
    }
}

void playMixer(Client& client, const Json& puzzle) {
    int left = 0, right = 0;
    for (const Json* piece : partsOf(puzzle, "Room_H5_ColourPiece")) {
        const std::string name = piece->at("name");
        if (name == "ButtonLeft") left = fieldsOf(*piece, "Room_H5_ColourPiece").value("counter", 0);
        if (name == "ButtonRight") right = fieldsOf(*piece, "Room_H5_ColourPiece").value("counter", 0);
    }
    const int pairs[4][2] = {{1, 2}, {1, 3}, {0, 3}, {0, 1}}; // blue, purple, orange, green
    for (const auto& pair : pairs) {
        tapTimes(client, idOf("ButtonLeft"), ((pair[0] - left) % 4 + 4) % 4);
        tapTimes(client, idOf("ButtonRight"), ((pair[1] - right) % 4 + 4) % 4);
        left = pair[0];
        right = pair[1];
        tapTimes(client, idOf("MixingField"), 1);
    }
}

void playFuses(Client& client, const Json& puzzle) {
    for (int colour = 1; colour <= 3; ++colour)
        for (const Json* terminal : partsOf(puzzle, "Room_H5_FuseTerminal"))
            if (fieldsOf(*terminal, "Room_H5_FuseTerminal").at("ID") == colour) tapTimes(client, testIdOf(*terminal), 1);
}

// Each loose piece is dragged onto its own slot.
void playSlots(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    for (const Json* piece : partsOf(puzzle, "SlotPiece")) {
        const int slot = fieldsOf(*piece, "SlotPiece").at("finalID");
        send(client, "drag", testIdOf(*piece), idOf(name + "Slot" + std::to_string(slot)));
        client.Wait(300);
    }
}

// The pegs are dropped onto the peg of ring 1, the one with the smallest top ring first.
void playTower(Client& client, const Json& puzzle) {
    struct Peg {
        std::string id;
        std::vector<int> rings;
    };
    std::vector<Peg> pegs;
    for (const Json* peg : partsOf(puzzle, "Room_I5_TowerPeg")) {
        Peg p{testIdOf(*peg), {}};
        for (const Json* ring : partsOf(*peg, "Room_I5_TowerRing"))
            p.rings.push_back(fieldsOf(*ring, "Room_I5_TowerRing").at("id"));
        pegs.push_back(p);
    }
    auto base = std::find_if(pegs.begin(), pegs.end(),
                             [](const Peg& p) { return std::count(p.rings.begin(), p.rings.end(), 1) > 0; });
    ASSERT_NE(base, pegs.end());
    for (int guard = 0; guard < 8; ++guard) {
        Peg* next = nullptr;
        for (Peg& p : pegs)
            if (&p != &*base && !p.rings.empty() &&
                (!next || *std::max_element(p.rings.begin(), p.rings.end()) <
                              *std::max_element(next->rings.begin(), next->rings.end())))
                next = &p;
        if (!next) break;
        send(client, "drag", next->id, base->id);
        client.Wait(500);
        const auto top = std::max_element(next->rings.begin(), next->rings.end());
        base->rings.push_back(*top);
        next->rings.erase(top);
    }
}

void playRemote(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "Room_I5_RemoteMinigame");
    const int by = f.at("wantedNum").get<int>() - f.at("currentNum").get<int>();
    tapTimes(client, idOf(by > 0 ? "UpButton" : "DownButton"), std::abs(by));
    tapTimes(client, idOf("ConfirmButton"), 1);
}

// Each release of the slider on a station is one entry: every pattern is entered in turn.
void playRadio(Client& client, const Json& puzzle) {
    for (const Json& pattern : fieldsOf(puzzle, "Room_J3_RadioMinigame").at("memortPattern"))
        for (int station : pattern.at("memoryPatternArray")) {
            send(client, "drag", idOf("RadioSlider"), idOf("Station" + std::to_string(station)));
            client.Wait(300);
        }
}

void playTubes(Client& client, const Json& puzzle) {
    const Json& recipe = fieldsOf(puzzle, "Room_J2_TestTubesMinigame").at("finalMix");
    for (const Json* tube : partsOf(puzzle, "Room_J2_TestTube")) {
        const int id = fieldsOf(*tube, "Room_J2_TestTube").at("ID");
        for (int k = 0; k < recipe.at(static_cast<size_t>(id)).get<int>(); ++k) {
            send(client, "drag", testIdOf(*tube), idOf("Mixer"));
            client.Wait(1700); // the poured tube comes back
        }
    }
}

// The board's tiles in the order of its points: tile k is dragged onto the
// tile lying on point k, which goes to where tile k came from.
void playNearestPoints(Client& client, const Json& puzzle) {
    const Json& points = fieldsOf(puzzle, "NearestPointBoard").at("allPoints");
    std::vector<const Json*> tiles = partsOf(puzzle, "NearestPointTile");
    std::vector<size_t> at; // the point of each tile
    for (const Json* tile : tiles) {
        const Json& p = tile->at("position");
        size_t nearest = 0;
        for (size_t k = 0; k < points.size(); ++k)
            if (std::hypot(points[k][0].get<float>() - p[0].get<float>(), points[k][1].get<float>() - p[1].get<float>()) <
                std::hypot(points[nearest][0].get<float>() - p[0].get<float>(),
                           points[nearest][1].get<float>() - p[1].get<float>()))
                nearest = k;
        at.push_back(nearest);
    }
    for (size_t k = 0; k < tiles.size() && k < points.size(); ++k) {
        if (at[k] == k) continue;
        const auto occupant = std::find(at.begin(), at.end(), k);
        ASSERT_NE(occupant, at.end()) << "no tile lies on point " << k;
        const size_t other = static_cast<size_t>(occupant - at.begin());
        send(client, "drag", testIdOf(*tiles[k]), testIdOf(*tiles[other]));
        client.Wait(400);
        std::swap(at[k], at[other]);
    }
}

// Each wheel is tapped on to its finish face, the way its taps step and
// waiting out each step (the preset variant steps back and queues no taps).
void playWheels(Client& client, const Json& lock) {
    for (const Json* wheel : partsOf(lock, "ScrollWheel")) {
        const Json& f = fieldsOf(*wheel, "ScrollWheel");
        const int n = static_cast<int>(f.at("faces").size());
        const int way = f.value("tapDirection", 1) < 0 ? -1 : 1;
        const int steps = ((way * (f.at("finishIndex").get<int>() - f.value("currentIndex", 0))) % n + n) % n;
        tapTimes(client, testIdOf(*wheel), steps, static_cast<int>(f.value("stepSeconds", 0.1f) * 1000) + 150);
    }
}

// The knob is held on its ticks, 15 degrees at a time, turning the needle a
// tenth as far: first the left wheel into its window, then, the switch
// flipped, the right one.
void playTherapy(Client& client, const Json& puzzle) {
    const Json* knob = partsOf(puzzle, "Room_I2_TherapyKnob").at(0);
    const Json& f = fieldsOf(*knob, "Room_I2_TherapyKnob");
    const float low = f.at("minKazaljkaAngle"), high = f.at("maxKazaljkaAngle");
    float needle = 0, at = 0;
    for (const float mapped : {254.0f, 327.5f}) {
        const int steps = static_cast<int>(std::lround(10 * (low + mapped / 360 * (high - low) - needle) / 15));
        send(client, "press", testIdOf(*knob));
        for (int k = 1; k <= steps; ++k) {
            client.Wait(40);
            send(client, "hold", idOf("TherapyTick" + std::to_string(static_cast<int>(e2e::wrap(at + 15.0f * static_cast<float>(k))))));
        }
        client.Wait(40);
        send(client, "release", testIdOf(*knob));
        at = e2e::wrap(at + 15.0f * static_cast<float>(steps));
        needle += 1.5f * static_cast<float>(steps);
        client.Wait(200);
        if (mapped < 300) tapTimes(client, idOf("TherapySwitch"), 1);
    }
}

const CloseUpPlayer kRoomPlayers[] = {
    {"Room_I2_TherapyDeviceMinigame", [](Client& c, const Json& o, const std::string&) { playTherapy(c, o); }},
    {"ScrollWheelLock", [](Client& c, const Json& o, const std::string&) { playWheels(c, o); }},
    {"Room_J3_RadioMinigame", [](Client& c, const Json& o, const std::string&) { playRadio(c, o); }},
    {"Room_J2_TestTubesMinigame", [](Client& c, const Json& o, const std::string&) { playTubes(c, o); }},
    {"NearestPointBoard", [](Client& c, const Json& o, const std::string&) { playNearestPoints(c, o); }},
    {"Room_H4_GramophoneMinigame", [](Client& c, const Json& o, const std::string&) { playGramophone(c, o); }},
    {"CycleTilesMinigame", [](Client& c, const Json& o, const std::string&) { playTiles(c, o); }},
    {"Room_H5_ColourMixerMinigame", [](Client& c, const Json& o, const std::string&) { playMixer(c, o); }},
    {"Room_H5_FuseBoxMinigame", [](Client& c, const Json& o, const std::string&) { playFuses(c, o); }},
    {"SlotPuzzle", [](Client& c, const Json& o, const std::string&) { playSlots(c, o); }},
    {"Room_I5_RingTowerMinigame", [](Client& c, const Json& o, const std::string&) { playTower(c, o); }},
    {"Room_I5_RemoteMinigame", [](Client& c, const Json& o, const std::string&) { playRemote(c, o); }},
};

class WireRoomPuzzlesH4J5 : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesH4J5, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), kRoomPlayers);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, WireRoomPuzzlesH4J5,
    ::testing::Values(
        PlayedRoom{"H4", {{"Table", "TableKeypad"}, {"GramophoneTable", "Gramophone"}, {"PipeBox", "Pipes"}}},
        // Room A1 also has a "Drawer": the room is brought up by another of its objects
        PlayedRoom{"I2", {{"WoodenChest", "WoodenBox"}, {"Drawer", "DrawerKeypad"}, {"TherapyDesk", "TherapyDevice"}}},
        PlayedRoom{"H5", {{"Box", "BoxKeypad"}, {"MixerDesk", "ColourMixer"}, {"FuseCabinet", "FuseBox"}}},
        PlayedRoom{"I4", {{"Box", "BoxKeypad"}, {"PictureFrame", "FramedJigsaw"}}},
        PlayedRoom{"I5", {{"Wardrobe", "SecondSafe"},
                          {"Safe", "SafeLock"},
                          {"Door", "TransitionDoor"},
                          {"JigsawBox", "Jigsaw"},
                          {"Tablet", "RingTower"},
                          {"AirConditioner", "Remote"}}},
        PlayedRoom{"J2", {{"Circuit", "CircuitBoard"}, {"TubeRack", "TestTubes"}}},
        PlayedRoom{"J3", {{"Chest", "PresetLock"}, {"RadioSet", "Radio"}}}),
    [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
