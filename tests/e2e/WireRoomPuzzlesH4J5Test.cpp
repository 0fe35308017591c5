// The rooms of H4 to J5 whose puzzles are all built, each played from its
// start to its finish over the test protocol, with a player for each of
// their puzzles worked out from the room package.
#include "WireFamilyPlayers.h"
#include "WireRoomPlay.h"

#include "game/puzzles/roomJ/LaserGraph.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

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

// --- rooms I3, J4 and J5 -------------------------------------------------------------------------

// The object whose scene path ends in `suffix`, from the object tree.
std::optional<game::testing::ObjectInfo> objectAt(Client& client, const std::string& suffix) {
    for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects)
        if (o.debugPath.size() >= suffix.size() &&
            o.debugPath.compare(o.debugPath.size() - suffix.size(), suffix.size(), suffix) == 0)
            return o;
    return std::nullopt;
}

// Waits up to `ms` for `done`; false when it never came.
template <class Done> bool waitFor(Client& client, Done done, int ms = 4000) {
    for (int waited = 0; waited < ms; waited += 100) {
        if (done()) return true;
        client.Wait(100);
    }
    return done();
}

// The bottles by the documented pours: fill the 4, into the 5, fill, top the
// 5 up, the 3 left into the 7, fill, into the 7; each pour is over when the
// bottle it fills shows its new litres (input is locked while it pours).
void playBottles(Client& client, const Json&) {
    const std::string four = "FourLitreBottle", five = "FiveLitreBottle", seven = "SevenLitreBottle";
    const struct {
        std::string target, filled;
        int litres;
    } pours[] = {{"Tap", four, 4}, {five, five, 4}, {"Tap", four, 4}, {five, five, 5},
                 {seven, seven, 3}, {"Tap", four, 4}, {seven, seven, 7}};
    for (const auto& pour : pours) {
        send(client, "drag", idOf(four), idOf(pour.target));
        const std::string fill = pour.filled + "/Fill" + std::to_string(pour.litres);
        EXPECT_TRUE(waitFor(client, [&] {
            const auto o = objectAt(client, fill);
            return o && o->active;
        })) << fill << " never showed";
        client.Wait(500); // input back, the solve test done
    }
}

// The piece wanted last is tapped to the front first, and so on to the one wanted first.
void playSortingBox(Client& client, const Json& puzzle) {
    std::map<int, std::string> byWanted;
    for (const Json* piece : partsOf(puzzle, "Room_I3_BoxPiece"))
        byWanted[fieldsOf(*piece, "Room_I3_BoxPiece").at("finalID")] = testIdOf(*piece);
    for (auto it = byWanted.rbegin(); it != byWanted.rend(); ++it) {
        EXPECT_NO_THROW(client.Tap(it->second));
        client.Wait(1400);
    }
}

// Each dial (or disc) tapped on to its solution, a turn at a time.
void playDials(Client& client, const Json& puzzle) {
    for (const Json* dial : partsOf(puzzle, "TurningDial")) {
        const Json& f = fieldsOf(*dial, "TurningDial");
        const int states = f.value("states", 8);
        tapTimes(client, testIdOf(*dial), ((f.value("finalID", 0) - f.value("currentID", 0)) % states + states) % states,
                 350);
    }
}

void playSteppingPieces(Client& client, const Json& puzzle) {
    for (const Json* piece : partsOf(puzzle, "SteppingPiece")) {
        const Json& f = fieldsOf(*piece, "SteppingPiece");
        const int n = static_cast<int>(f.at("customPositions").size());
        tapTimes(client, testIdOf(*piece), ((f.value("finalID", 0) - f.value("currentID", 0)) % n + n) % n, 350);
    }
}

// Each digit rolled up from where it stands to the combination's.
void playScaleKeypad(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "ScaleKeypad");
    const std::vector<int> now = f.at("currentCombination"), wanted = f.at("finalCombination");
    std::map<int, std::string> up;
    for (const Json* button : partsOf(puzzle, "ScaleKeypadButton"))
        if (fieldsOf(*button, "ScaleKeypadButton").value("up", false))
            up[fieldsOf(*button, "ScaleKeypadButton").at("ID")] = testIdOf(*button);
    for (size_t k = 0; k < wanted.size(); ++k) tapTimes(client, up.at(static_cast<int>(k)), ((wanted[k] - now[k]) % 10 + 10) % 10);
}

// The reel button is held a moment (a drag on the spot, held every frame)
// whenever the bar has sunk below the fish, the two read from the object
// tree, until the catch is done.
void playAquarium(Client& client, const Json&, const std::string& mark) {
    const std::string button = idOf("ReelButton");
    for (int i = 0; i < 600 && !e2e::shows(client, mark); ++i) {
        std::optional<float> bar, fish;
        for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects) {
            if (o.name == "CatchBar") bar = o.positionY;
            if (o.name == "Fish") fish = o.positionY;
        }
        if (!bar || !fish) break; // finished: the close-up is gone
        if (*bar < *fish - 0.1f) {
            game::testing::Command hold = client.CreateCommand("drag", button);
            hold.endObjectId = button;
            hold.duration = 0.2f;
            // the catch may end (and the close-up shut) just before the hold
            if (e2e::errorCodeOf([&] { client.SendAndWait(hold); }) != "<no error>") break;
        } else {
            client.Wait(40);
        }
    }
}

// Each coin onto a wanted spot of the tray.
void playCoins(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "Room_J4_CoinMinigame");
    const Json& points = f.at("allPoints");
    std::vector<std::string> spots;
    for (const Json& wanted : f.at("finalPositions"))
        for (size_t k = 0; k < points.size(); ++k)
            if (points[k] == wanted) spots.push_back(idOf("Spot" + std::to_string(k - (points.size() - 4))));
    const std::vector<const Json*> coins = partsOf(puzzle, "NearestPointTile");
    for (size_t k = 0; k < coins.size() && k < spots.size(); ++k) {
        send(client, "drag", testIdOf(*coins[k]), spots[k]);
        client.Wait(400);
    }
}

// The moves worked out on the graph from the package, each a tap on the
// piece (when another is selected) and a tap on the node it goes to.
void playLaserPieces(Client& client, const Json& puzzle) {
    const Json& positions = fieldsOf(puzzle, "Room_J4_LaserController").at("allPositions");
    auto nodeAt = [&](const Json& p) {
        for (size_t n = 0; n < positions.size(); ++n)
            if (std::hypot(positions[n].at("laserPos")[0].get<float>() - p[0].get<float>(),
                           positions[n].at("laserPos")[1].get<float>() - p[1].get<float>()) < 1e-3f)
                return static_cast<int>(n);
        return -1;
    };
    std::vector<std::vector<int>> joined(positions.size());
    for (size_t n = 0; n < positions.size(); ++n)
        for (const Json& p : positions[n].at("connectedPositions")) joined[n].push_back(nodeAt(p));
    game::laser_graph::Board board(positions.size(), 0);
    std::map<int, std::string> pieceOn;
    for (const Json* piece : partsOf(puzzle, "Room_J4_LaserPiece")) {
        const Json& f = fieldsOf(*piece, "Room_J4_LaserPiece");
        const int node = f.at("currentPosID");
        board.at(static_cast<size_t>(node)) = f.value("blue", true) ? 1 : 2;
        pieceOn[node] = testIdOf(*piece);
    }
    bool solvable = false;
    const auto moves = game::laser_graph::solve(board, joined, {0, 2, 4}, {3, 5, 7}, &solvable);
    ASSERT_TRUE(solvable) << "the graph cannot be solved";
    std::string selected;
    for (const auto& m : moves) {
        const std::string piece = pieceOn.at(m.from);
        if (piece != selected) tapTimes(client, piece, 1, 150);
        selected = piece;
        tapTimes(client, idOf("LaserNode" + std::to_string(m.to)), 1, 300);
        pieceOn.erase(m.from);
        pieceOn[m.to] = piece;
    }
}

// The beams traced on the package's board for every turn of the mirrors
// (the puzzle unturned, its source at its centre): the turns that light
// every target with the fewest taps are tapped in.
void playPiano(Client& client, const Json& puzzle) {
    struct Piece {
        float x, y;
        int turn, colour;
        bool target, lit = false;
        std::string id;
    };
    std::vector<Piece> pieces;
    for (const Json* p : partsOf(puzzle, "Room_J4_PianoRotatePiece")) {
        const Json& f = fieldsOf(*p, "Room_J4_PianoRotatePiece");
        pieces.push_back({p->at("position")[0], p->at("position")[1], f.value("rotateID", 0), f.value("colorID", 0),
                          f.value("mainPiece", false), false, testIdOf(*p)});
    }
    // by heading (right, left, up, down) and quarter turn; -1 stops the beam
    constexpr int kTurn[4][4] = {{2, -1, -1, 3}, {-1, 2, 3, -1}, {-1, -1, 0, 1}, {1, 0, -1, -1}};
    constexpr float kDx[4] = {1, -1, 0, 0}, kDy[4] = {0, 0, 1, -1};
    auto allLit = [&](std::vector<Piece> board) {
        const std::pair<int, int> beams[] = {{0, 0}, {3, 2}, {1, 1}}; // red right, yellow down, green left
        for (const auto& [heading0, colour] : beams) {
            for (size_t k = 0; k + 3 < board.size(); ++k) board[k].lit = false;
            float x = 0, y = 0;
            for (int heading = heading0, points = 1; heading >= 0 && points <= 20; ++points) {
                Piece* next = nullptr;
                float best = 1e9f;
                for (Piece& q : board) {
                    const float along = (q.x - x) * kDx[heading] + (q.y - y) * kDy[heading];
                    const float off = std::abs((q.x - x) * kDy[heading] - (q.y - y) * kDx[heading]);
                    if (!q.lit && along > 1e-3f && off < 0.4f && along < best) best = along, next = &q;
                }
                if (!next || (next->target && next->colour != colour)) break;
                next->lit = true;
                x = next->x, y = next->y;
                heading = next->target ? -1 : kTurn[heading][next->turn];
            }
        }
        return std::all_of(board.begin(), board.end(), [](const Piece& q) { return !q.target || q.lit; });
    };
    std::vector<size_t> mirrors;
    for (size_t k = 0; k < pieces.size(); ++k)
        if (!pieces[k].target) mirrors.push_back(k);
    auto taps = [&](size_t k, int turn) { return ((turn - pieces[k].turn) % 4 + 4) % 4; };
    std::optional<std::vector<Piece>> solution;
    int fewest = 1 << 30;
    for (int code = 0; code < (1 << (2 * mirrors.size())); ++code) {
        std::vector<Piece> board = pieces;
        int count = 0;
        for (size_t k = 0; k < mirrors.size(); ++k) {
            board[mirrors[k]].turn = (code >> (2 * k)) & 3;
            count += taps(mirrors[k], board[mirrors[k]].turn);
        }
        if (count < fewest && allLit(board)) {
            solution = board;
            fewest = count;
        }
    }
    ASSERT_TRUE(solution) << "no turns of the mirrors light every target";
    // The quarter a mirror shows, read from where its face stands (upper left at 0).
    auto quarter = [&](const std::string& name) -> std::optional<int> {
        const auto centre = objectAt(client, "/" + name), face = objectAt(client, "/" + name + "/Face");
        if (!centre || !face) return std::nullopt;
        const float degrees = std::atan2(face->positionY - centre->positionY, face->positionX - centre->positionX) * 57.29578f;
        return ((static_cast<int>(std::lround((135 - degrees) / 90)) % 4) + 4) % 4;
    };
    // the fewest taps, each waited out (a tap during a turn counts for nothing)
    for (size_t k : mirrors) {
        const std::string name = partsOf(puzzle, "Room_J4_PianoRotatePiece").at(k)->at("name");
        for (int guard = 0; guard < 8; ++guard) {
            const std::optional<int> before = quarter(name);
            if (!before || *before == (*solution)[k].turn) break; // turned, or solved and shut
            EXPECT_NO_THROW(client.Tap(pieces[k].id)) << name;
            waitFor(client, [&] { return quarter(name) != before; }, 1500);
            client.Wait(200); // the beams are drawn again
        }
    }
}

const CloseUpPlayer kRoomPlayers[] = {
    {"Room_I3_BoceMinigame", [](Client& c, const Json& o, const std::string&) { playBottles(c, o); }},
    {"Room_I3_BoxMinigame", [](Client& c, const Json& o, const std::string&) { playSortingBox(c, o); }},
    {"TurningDialsMinigame", [](Client& c, const Json& o, const std::string&) { playDials(c, o); }},
    {"Room_J5_DiscMinigame", [](Client& c, const Json& o, const std::string&) { playDials(c, o); }},
    {"SteppingPiecesMinigame", [](Client& c, const Json& o, const std::string&) { playSteppingPieces(c, o); }},
    {"ScaleKeypad", [](Client& c, const Json& o, const std::string&) { playScaleKeypad(c, o); }},
    {"Room_J4_AquariumController", [](Client& c, const Json& o, const std::string& mark) { playAquarium(c, o, mark); }},
    {"Room_J4_CoinMinigame", [](Client& c, const Json& o, const std::string&) { playCoins(c, o); }},
    {"Room_J4_LaserController", [](Client& c, const Json& o, const std::string&) { playLaserPieces(c, o); }},
    {"Room_J4_PianoController", [](Client& c, const Json& o, const std::string&) { playPiano(c, o); }},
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
        PlayedRoom{"J3", {{"Chest", "PresetLock"}, {"RadioSet", "Radio"}}},
        // Room A1 also has a "Door": the room is brought up by another of its objects
        PlayedRoom{"I3", {{"BottleShelf", "Bottles"},
                          {"SortingBoxLid", "SortingBox"},
                          {"Door", "TransitionDoorKeypad"},
                          {"Chest", "Padlock"}}},
        PlayedRoom{"J4", {{"FishTank", "Aquarium"},
                          {"Safe", "SafeDials"},
                          {"CoinBowl", "CoinTray"},
                          {"LaserBox", "LaserPieces"},
                          {"Piano", "PianoLasers"}}},
        PlayedRoom{"J5", {{"DiscPanel", "IconDiscs"},
                          {"Printer", "PrinterLock"},
                          {"PyramidStand", "Pyramid"},
                          {"Scale", "ScaleKeypad"}}}),
    [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
