// Rooms S1, S3 and R4, whose puzzles are all built, each played from its start
// to its finish over the test protocol: the gears, radio waves, laser ring and
// triple lock by players of their own worked out from the room package, the
// colour keypad, keys and safe plates by players for their designs, the rest
// by the shared players.
#include "WireFamilyPlayers.h"

#include "game/puzzles/gears/GearsSolver.h"
#include "game/puzzles/laserring/LaserRingSolver.h"

#include <gtest/gtest.h>

namespace {

using e2e::Client;
using e2e::fieldsOf;
using e2e::idOf;
using e2e::Json;
using e2e::partsOf;
using e2e::PlayedRoom;
using e2e::send;

int refOf(const Json& r) { return r.at("ref").get<int>(); }

int indexOfRef(const Json& list, int id) {
    for (size_t k = 0; k < list.size(); ++k)
        if (refOf(list.at(k)) == id) return static_cast<int>(k);
    return -1;
}

// The taps the search finds, from every piece outside at the slot of its end point.
void playGears(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "GearsMinigame");
    std::vector<gears_solve::Piece> board;
    std::vector<std::string> pieces;
    for (const Json* p : partsOf(puzzle, "GearPiece")) {
        board.push_back({false, indexOfRef(f.at("allEndPositions"), refOf(fieldsOf(*p, "GearPiece").at("endPos")))});
        pieces.push_back(e2e::testIdOf(*p));
    }
    const std::vector<size_t> taps = gears_solve::solve(board);
    ASSERT_FALSE(taps.empty()) << "no taps put every piece in";
    for (size_t k : taps) {
        EXPECT_NO_THROW(client.Tap(pieces.at(k)));
        client.Wait(400);
    }
}

// Each knob grabbed at its handle and held on its ticks (15 degrees apart)
// until its value is within reach of the target wave's.
void playRadio(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "RadioWavesMinigame");
    const float turns[] = {(f.at("frequencyA").get<float>() - f.value("frequencyB", 2.0f)) / 0.005f,
                           (f.value("amplitudeB", 0.5f) - f.at("amplitudeA").get<float>()) / 0.005f};
    const char* knobs[] = {"RadioFrequencyKnob", "RadioAmplitudeKnob"};
    for (int k = 0; k < 2; ++k) {
        const int steps = static_cast<int>(std::lround(turns[k] / 15));
        send(client, "press", idOf(std::string(knobs[k]) + "Handle"));
        for (int s = 1; s <= std::abs(steps); ++s) {
            client.Wait(40);
            send(client, "hold", idOf(std::string(knobs[k]) + "Tick" + std::to_string(((steps > 0 ? s : -s) + 24) % 24)));
        }
        send(client, "release", idOf(std::string(knobs[k]) + "Tick" + std::to_string((steps + 24) % 24)));
        client.Wait(100);
    }
    client.Wait(1400); // wave B glides onto wave A
}

// The drags the search finds, each ball dragged onto its place's mark.
void playLaserRing(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "LaserBallsMinigame");
    std::map<int, const Json*> objects;
    std::function<void(const Json&)> index = [&](const Json& o) {
        if (o.contains("id")) objects[o.at("id").get<int>()] = &o;
        if (o.contains("children"))
            for (const Json& c : o.at("children")) index(c); // by reference: the map keeps pointers
    };
    index(puzzle);
    const Json& places = f.at("allPlaces");
    laser_solve::Ring ring{static_cast<int>(places.size()), static_cast<int>(f.at("allLineRenderers").size()), {}, {}};
    for (const Json& c : f.at("solutionConnections"))
        ring.connections.emplace_back(indexOfRef(places, refOf(c.at("placeA"))), indexOfRef(places, refOf(c.at("placeB"))));
    for (const Json& p : f.at("solutionPlaces")) ring.mustHold.push_back(indexOfRef(places, refOf(p)));
    std::vector<int> on;
    std::vector<std::string> balls;
    for (const Json& b : f.at("allKuglice")) {
        const Json& ball = *objects.at(refOf(b));
        balls.push_back(e2e::testIdOf(ball));
        int at = -1;
        for (size_t k = 0; k < places.size(); ++k)
            if (objects.at(refOf(places.at(k)))->at("position") == ball.at("position")) at = static_cast<int>(k);
        on.push_back(at);
    }
    const auto drags = laser_solve::solve(ring, on);
    ASSERT_FALSE(drags.empty()) << "no drags make the ring";
    for (auto [ball, place] : drags) {
        send(client, "drag", balls.at(static_cast<size_t>(ball)), idOf("PlaceMark" + std::to_string(place)));
        client.Wait(500);
    }
}

// Each group chosen, then each dial grabbed at the tick of its position and
// let go on the tick of its digit.
void playTripleLock(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    const std::vector<int> wanted = fieldsOf(puzzle, "TripleLockMinigame").at("finalCombination").get<std::vector<int>>();
    int position[3] = {0, 0, 0};
    for (size_t g = 0; g * 3 < wanted.size(); ++g) {
        EXPECT_NO_THROW(client.Tap(idOf(name + "Group" + std::to_string(g))));
        client.Wait(100);
        for (int j = 0; j < 3; ++j) {
            const std::string dial = name + "Dial" + std::to_string(j);
            const int to = (10 - wanted[g * 3 + static_cast<size_t>(j)]) % 10;
            send(client, "press", idOf(dial + "Tick" + std::to_string(position[j])));
            client.Wait(40);
            send(client, "hold", idOf(dial + "Tick" + std::to_string(to)));
            client.Wait(40);
            send(client, "release", idOf(dial + "Tick" + std::to_string(to)));
            client.Wait(300);
            position[j] = to;
        }
    }
}

// Each key tapped on to its colour.
void playColourKeypad(Client& client, const Json& puzzle) {
    for (const Json* key : partsOf(puzzle, "CycleTile")) {
        const Json& f = fieldsOf(*key, "CycleTile");
        const int colours = static_cast<int>(f.at("piecesSprites").size());
        const int taps = ((f.at("finalID").get<int>() - f.value("currentID", 0)) % colours + colours) % colours;
        for (int t = 0; t < taps; ++t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*key)));
            client.Wait(100);
        }
    }
}

// The two keys of each symbol in turn, the odd one left.
void playKeys(Client& client, const Json& puzzle) {
    const int odd = fieldsOf(puzzle, "FlipPairsMemory").value("oddID", 7);
    std::map<int, std::vector<std::string>> pairs;
    for (const Json* key : partsOf(puzzle, "FlipKey")) pairs[fieldsOf(*key, "FlipKey").at("ID").get<int>()].push_back(e2e::testIdOf(*key));
    for (const auto& [symbol, keys] : pairs) {
        if (symbol == odd) continue;
        for (const std::string& key : keys) {
            EXPECT_NO_THROW(client.Tap(key));
            client.Wait(700);
        }
    }
}

// The plates of the code in turn, then the batch judged.
void playPlates(Client& client, const Json& puzzle) {
    std::map<int, std::string> keys;
    for (const Json* key : partsOf(puzzle, "OrderedPressKey")) keys[fieldsOf(*key, "OrderedPressKey").at("BtnIndex").get<int>()] = e2e::testIdOf(*key);
    const Json& f = fieldsOf(puzzle, "BatchPresses");
    for (int value : f.at("wanted")) {
        EXPECT_NO_THROW(client.Tap(keys.at(value)));
        client.Wait(250);
    }
    client.Wait(static_cast<int>(f.value("judgeSeconds", 0.0f) * 1000) + 300);
}

const e2e::CloseUpPlayer kOwnPlayers[] = {
    {"GearsMinigame", [](Client& c, const Json& o, const std::string&) { playGears(c, o); }},
    {"RadioWavesMinigame", [](Client& c, const Json& o, const std::string&) { playRadio(c, o); }},
    {"LaserBallsMinigame", [](Client& c, const Json& o, const std::string&) { playLaserRing(c, o); }},
    {"TripleLockMinigame", [](Client& c, const Json& o, const std::string&) { playTripleLock(c, o); }},
    {"ColourKeypadMinigame", [](Client& c, const Json& o, const std::string&) { playColourKeypad(c, o); }},
    {"FlipPairsMemory", [](Client& c, const Json& o, const std::string&) { playKeys(c, o); }},
    {"BatchPresses", [](Client& c, const Json& o, const std::string&) { playPlates(c, o); }},
};

class WireRoomPuzzlesFamilies6Test : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesFamilies6Test, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), e2e::withFamilyPlayers(kOwnPlayers));
}

INSTANTIATE_TEST_SUITE_P(Rooms, WireRoomPuzzlesFamilies6Test,
                         ::testing::Values(PlayedRoom{"S1", {{"GearBox", "Gears"}, {"RadioSet", "RadioWaves"}}},
                                           PlayedRoom{"S3", {{"KeypadPanel", "ColourKeypad"},
                                                             {"FridgeDoor", "FridgeShapes"},
                                                             {"LaserTable", "LaserRing"}}},
                                           PlayedRoom{"R4", {{"KeyRack", "Keys"},
                                                             {"WireBox", "Wires"},
                                                             {"PlateSafe", "SafePlates"},
                                                             {"LockDoor", "TripleLock"}}}),
                         [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
