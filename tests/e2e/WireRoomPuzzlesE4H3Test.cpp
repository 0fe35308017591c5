// The rooms of E4 to H3 whose puzzles are all built, each played from its
// start to its finish over the test protocol, with players for the designs
// of these rooms.
#include "WireRingPlayers.h"
#include "WireRoomPlay.h"

#include "game/puzzles/arrowgrid/ArrowGridSolver.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <cmath>
#include <map>
#include <queue>
#include <set>

namespace {

using e2e::Client;
using e2e::Json;
using e2e::PlayedRoom;

// Each tile is tapped until it shows its target picture.
void playTiles(Client& client, const Json& puzzle) {
    for (const Json* tile : e2e::partsOf(puzzle, "CycleTile")) {
        const Json& f = e2e::fieldsOf(*tile, "CycleTile");
        const int n = static_cast<int>(f.at("piecesSprites").size());
        const int from = f.at("currentID"), to = f.at("finalID");
        for (int t = 0; t < ((to - from) % n + n) % n; ++t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*tile))) << tile->at("name");
            client.Wait(80);
        }
    }
}

// The arrows are tapped in the shortest run that brings every tile home.
void playArrowGrid(Client& client, const Json& puzzle) {
    arrow_grid::Cells start, finish;
    for (const Json* tile : e2e::partsOf(puzzle, "GridTile")) {
        const Json& f = e2e::fieldsOf(*tile, "GridTile");
        start.push_back({f.value("red", 0), f.value("kolona", 0)});
        finish.push_back({f.value("finishRed", 0), f.value("finishKolona", 0)});
    }
    const std::vector<std::string> directions = {"Levo", "Desno", "Gore", "Dole"};
    std::vector<arrow_grid::Arrow> arrows;
    std::vector<std::string> ids;
    for (const Json* arrow : e2e::partsOf(puzzle, "GridArrow")) {
        const Json& f = e2e::fieldsOf(*arrow, "GridArrow");
        const auto d = std::find(directions.begin(), directions.end(), f.value("smer", std::string("Levo")));
        arrows.push_back({f.value("red", 0), f.value("kolona", 0), static_cast<int>(d - directions.begin())});
        ids.push_back(e2e::testIdOf(*arrow));
    }
    const auto taps = arrow_grid::solve(start, finish, arrows);
    ASSERT_TRUE(taps) << "no run of arrow taps solves the grid";
    for (size_t k : *taps) {
        EXPECT_NO_THROW(client.Tap(ids[k]));
        client.Wait(80);
    }
}

// Each slider is dragged onto its mark.
void playSliders(Client& client, const Json& puzzle) {
    std::map<int, std::string> ids;
    e2e::collectIds(puzzle, ids);
    for (const Json* slider : e2e::partsOf(puzzle, "CupboardSlider")) {
        const int mark = e2e::fieldsOf(*slider, "CupboardSlider").at("slider_FinalPos").at("ref");
        e2e::send(client, "drag", e2e::testIdOf(*slider), ids.at(mark));
        client.Wait(200);
    }
}

// The object of `puzzle` whose package id is `id`, or none.
const Json* byId(const Json& puzzle, int id) {
    if (puzzle.value("id", -1) == id) return &puzzle;
    if (!puzzle.contains("children")) return nullptr;
    for (const Json& child : puzzle.at("children"))
        if (const Json* found = byId(child, id)) return found;
    return nullptr;
}

// The two cards of each pair in turn. Laid-out pairs come from the package;
// cards dealt when the puzzle starts are read from the object tree, where
// each symbol lies below the card it was dealt to, and are found in the
// order the signs ask for.
void playPairs(Client& client, const Json& puzzle) {
    const Json& f = e2e::fieldsOf(puzzle, "PairsMemory");
    std::map<std::string, std::vector<std::string>> pairs; // pair -> its cards' test ids
    std::vector<std::string> order;
    if (!f.value("dealAtStart", true)) {
        for (const Json* card : e2e::partsOf(puzzle, "PairCard"))
            pairs[std::to_string(e2e::fieldsOf(*card, "PairCard").value("pairingId", 0))].push_back(e2e::testIdOf(*card));
    } else {
        std::set<std::string> cards;
        for (const Json* card : e2e::partsOf(puzzle, "PairCard")) cards.insert(card->at("name").get<std::string>());
        for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects) {
            const std::string parentPath = o.debugPath.substr(0, o.debugPath.rfind('/'));
            const std::string parent = parentPath.substr(parentPath.rfind('/') + 1);
            if (cards.count(parent)) pairs[o.name].push_back(e2e::idOf(parent));
        }
        if (f.contains("signsHolder"))
            if (const Json* signs = byId(puzzle, f.at("signsHolder").at("ref").get<int>()))
                if (signs->contains("children"))
                    for (const Json& sign : signs->at("children")) order.push_back(sign.at("name"));
    }
    for (const auto& [pair, tiles] : pairs)
        if (std::find(order.begin(), order.end(), pair) == order.end()) order.push_back(pair);
    for (const std::string& pair : order) {
        ASSERT_EQ(pairs[pair].size(), 2u) << "pair " << pair;
        for (const std::string& tile : pairs[pair]) {
            EXPECT_NO_THROW(client.Tap(tile)) << pair;
            client.Wait(450);
        }
    }
}

// The matchbox is tapped (it puts the matches in), then a match is dragged
// onto each slot of the first pattern.
void playMatches(Client& client, const Json& puzzle) {
    EXPECT_NO_THROW(client.Tap(e2e::idOf("Matchbox")));
    client.Wait(300);
    const auto matches = e2e::partsOf(puzzle, "Room_G4_Match");
    size_t next = 0;
    for (const Json& slot : e2e::fieldsOf(puzzle, "Room_G4_MatchesMinigame").at("firstSolution")) {
        const Json* at = byId(puzzle, slot.at("ref").get<int>());
        ASSERT_TRUE(at && next < matches.size()) << "a slot of the pattern without a match for it";
        e2e::send(client, "drag", e2e::testIdOf(*matches[next++]), e2e::testIdOf(at->at("children").at(0)));
        client.Wait(300); // the match lands
    }
}

// Each sequence the bulbs play is watched (the lead-in and a pulse a bulb)
// and pressed back; the next one plays as soon as one is done.
void playBulbs(Client& client, const Json& puzzle) {
    std::vector<std::string> bulbs;
    for (const Json* b : e2e::partsOf(puzzle, "SequenceButton")) bulbs.push_back(e2e::testIdOf(*b));
    const Json& f = e2e::fieldsOf(puzzle, "SequenceMemory");
    const size_t count = static_cast<size_t>(f.value("sequencesToComplete", 1));
    for (size_t s = 0; s < count && s < f.at("sequences").size(); ++s) {
        const Json& sequence = f.at("sequences").at(s).at("sequenceList");
        client.Wait(700 + 400 * static_cast<int>(sequence.size()));
        for (int b : sequence) {
            EXPECT_NO_THROW(client.Tap(bulbs.at(static_cast<size_t>(b))));
            client.Wait(80);
        }
        client.Wait(300);
    }
}

// Each lens tapped until it shows its target state, a turn at a time.
void playLenses(Client& client, const Json& puzzle) {
    for (const Json* lens : e2e::partsOf(puzzle, "Lens")) {
        const Json& f = e2e::fieldsOf(*lens, "Lens");
        for (int t = ((f.value("finalID", 0) - f.value("currentID", 0)) % 6 + 6) % 6; t > 0; --t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*lens)));
            client.Wait(450);
        }
    }
}

// The stopper is tapped away, then the tube of each wanted colour poured on its place.
void playTestTubes(Client& client, const Json& puzzle) {
    EXPECT_NO_THROW(client.Tap(e2e::idOf("TubeStopper")));
    client.Wait(300);
    const Json& f = e2e::fieldsOf(puzzle, "Room_G5_TestTubesMinigame");
    const auto tubes = e2e::partsOf(puzzle, "Room_G5_TestTube");
    const auto wanted = f.at("wantedIDs").get<std::vector<int>>();
    for (size_t k = 0; k < wanted.size(); ++k) {
        const auto tube = std::find_if(tubes.begin(), tubes.end(), [&](const Json* t) {
            return e2e::fieldsOf(*t, "Room_G5_TestTube").value("ID", 0) == wanted[k];
        });
        const Json* place = byId(puzzle, f.at("dropPlaces").at(k).at("ref").get<int>());
        ASSERT_TRUE(tube != tubes.end() && place) << "place " << k;
        e2e::send(client, "drag", e2e::testIdOf(**tube), e2e::testIdOf(place->at("children").at(0)));
        client.Wait(2500); // it pours with all input off
    }
}

// Each candle in turn is held over the slots on its way to its own one,
// changing places with each candle it meets, and let go there.
void playCandles(Client& client, const Json& puzzle) {
    const Json& f = e2e::fieldsOf(puzzle, "Room_G5_CandlesMinigame");
    std::vector<std::string> marks; // by slot
    for (const Json& slot : f.at("allPos")) marks.push_back(e2e::testIdOf(byId(puzzle, slot.at("ref").get<int>())->at("children").at(0)));
    struct Candle {
        std::string id;
        int at, own;
    };
    std::vector<Candle> candles;
    for (const Json* c : e2e::partsOf(puzzle, "Room_G5_Candle")) {
        const Json& cf = e2e::fieldsOf(*c, "Room_G5_Candle");
        candles.push_back({e2e::testIdOf(*c), cf.value("currentPos", 0), cf.value("finalPos", 0)});
    }
    for (Candle& c : candles) {
        if (c.at == c.own) continue;
        e2e::send(client, "press", c.id);
        const int way = c.own > c.at ? 1 : -1;
        for (int slot = c.at + way; slot != c.own + way; slot += way) {
            client.Wait(40);
            e2e::send(client, "hold", marks.at(static_cast<size_t>(slot)));
            client.Wait(250); // the candle met there glides away
            for (Candle& other : candles)
                if (other.at == slot) other.at = c.at;
            c.at = slot;
        }
        e2e::send(client, "release", marks.at(static_cast<size_t>(c.own)));
        client.Wait(300);
    }
}

// The colour rings are a clue: seeing them does their task; one is turned a little on the way.
void playColourRings(Client& client, const Json& puzzle) {
    for (const Json* ring : e2e::partsOf(puzzle, "WindowRing")) {
        EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*ring)));
        break;
    }
}

// Each hand is grabbed and held on an hour mark inside its window.
void playAnalogClock(Client& client, const Json& puzzle) {
    for (const Json* hand : e2e::partsOf(puzzle, "ClockHand")) {
        const bool big = e2e::fieldsOf(*hand, "ClockHand").value("kazaljka", std::string("mala")) == "velika";
        const std::string hour = e2e::idOf(std::string("Hour") + (big ? "5" : "0")); // 300 or 90 degrees
        e2e::send(client, "press", e2e::testIdOf(*hand));
        client.Wait(40);
        e2e::send(client, "hold", hour);
        client.Wait(40);
        e2e::send(client, "release", hour);
        client.Wait(200);
    }
}

// Each digit is tapped until it shows its target face.
void playDigitalClock(Client& client, const Json& puzzle) {
    for (const Json* digit : e2e::partsOf(puzzle, "ClockDigit")) {
        const Json& f = e2e::fieldsOf(*digit, "ClockDigit");
        const int n = static_cast<int>(f.at("numbers").size());
        const int from = f.value("currentIndex", 0), to = f.value("finishIndex", 0);
        for (int t = ((to - from) % n + n) % n; t > 0; --t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*digit)));
            client.Wait(300); // the keypad block ends 0.2 s after a release
        }
    }
}

// A position per arrow whose letters make the wanted counts, then the taps
// that turn each arrow there (stopping once the box is open).
void playArrowBox(Client& client, const Json& puzzle, const std::string& mark) {
    std::map<int, std::string> letters; // position object id -> letter
    std::function<void(const Json&)> walk = [&](const Json& o) {
        if (const Json* l = e2e::componentOf(o, "ArrowLetter"); l && o.contains("id"))
            letters[o.at("id").get<int>()] = l->at("fields").value("currentLetter", std::string());
        for (const Json& c : e2e::listOf(o, "children")) walk(c);
    };
    walk(puzzle);
    const Json& box = e2e::fieldsOf(puzzle, "ArrowBoxMinigame");
    const std::array<int, 4> goal{box.value("wantedA", 2), box.value("wantedZ", 3), box.value("wantedX", 0),
                                  box.value("wantedL", 4)};
    const std::string names = "azxl";
    struct Arrow {
        std::string id;
        int current;
        std::vector<int> counts; // per position: the letter index it counts for, -1 none
    };
    std::vector<Arrow> arrows;
    for (const Json* a : e2e::partsOf(puzzle, "LetterArrow")) {
        const Json& f = e2e::fieldsOf(*a, "LetterArrow");
        const auto finals = f.value("finalIDs", std::vector<int>{});
        Arrow arrow{e2e::testIdOf(*a), f.value("currentID", 0), {}};
        int pos = 0;
        for (const Json& r : f.at("piecesSprites")) {
            const bool counts = std::count(finals.begin(), finals.end(), pos) > 0;
            const auto at = names.find(letters[r.at("ref").get<int>()]);
            arrow.counts.push_back(counts && at != std::string::npos ? static_cast<int>(at) : -1);
            ++pos;
        }
        arrows.push_back(arrow);
    }
    std::vector<int> chosen(arrows.size(), -1);
    std::function<bool(size_t, std::array<int, 4>)> pick = [&](size_t a, std::array<int, 4> counts) {
        if (a == arrows.size()) return counts == goal;
        for (size_t id = 0; id < arrows[a].counts.size(); ++id) {
            std::array<int, 4> next = counts;
            const int letter = arrows[a].counts[id];
            if (letter >= 0 && ++next[static_cast<size_t>(letter)] > goal[static_cast<size_t>(letter)]) continue;
            chosen[a] = static_cast<int>(id);
            if (pick(a + 1, next)) return true;
        }
        return false;
    };
    ASSERT_TRUE(pick(0, {})) << "no turn of the arrows shows the wanted counts";
    for (size_t a = 0; a < arrows.size(); ++a) {
        const int n = static_cast<int>(arrows[a].counts.size());
        for (int t = ((chosen[a] - arrows[a].current) % n + n) % n; t > 0; --t) {
            if (e2e::errorCodeOf([&] { client.WaitForObject(mark, 1); }) == "<no error>") return;
            EXPECT_NO_THROW(client.Tap(arrows[a].id));
            client.Wait(60);
        }
    }
}

// The clip is held over each pin of the code in turn.
void playPinLock(Client& client, const Json& puzzle, const std::string& mark) {
    std::map<int, std::string> pins;
    for (const Json* pin : e2e::partsOf(puzzle, "LockPin"))
        pins[e2e::fieldsOf(*pin, "LockPin").value("index", 0)] = e2e::testIdOf(*pin);
    const Json* clip = e2e::partsOf(puzzle, "LockClip").at(0);
    e2e::send(client, "press", e2e::testIdOf(*clip));
    const auto code = e2e::fieldsOf(puzzle, "PinLockMinigame").value("wanted", std::vector<int>{4, 5, 3, 6, 2, 1});
    auto open = [&] { return e2e::errorCodeOf([&] { client.WaitForObject(mark, 1); }) == "<no error>"; };
    for (int pin : code)
        for (int k = 0; k < 12 && !open(); ++k) {
            e2e::send(client, "hold", pins.at(pin));
            client.Wait(30);
        }
    // the last pin opens the lock and the close-up goes: the finger is lifted over the room's mark
    e2e::send(client, "release", open() ? mark : pins.at(code.back()));
}

// One spot of each difference.
void playDifferences(Client& client, const Json& puzzle, const std::string& mark) {
    std::set<int> tapped;
    for (const Json* spot : e2e::partsOf(puzzle, "DifferenceSpot"))
        if (tapped.insert(e2e::fieldsOf(*spot, "DifferenceSpot").value("pairingId", 0)).second) {
            if (e2e::errorCodeOf([&] { client.WaitForObject(mark, 1); }) == "<no error>") return;
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*spot)));
            client.Wait(100);
        }
}

// Each colour's dots joined by the shortest chain of free cells,
// the finger held over each cell in turn.
void playColourLines(Client& client, const Json& puzzle) {
    struct Cell {
        std::string id;
        float x, y;
        int colour;
        bool dot;
    };
    std::vector<Cell> cells;
    for (const Json* c : e2e::partsOf(puzzle, "ColourCell")) {
        const Json& f = e2e::fieldsOf(*c, "ColourCell");
        const Json& at = c->at("position");
        cells.push_back({e2e::testIdOf(*c), at.at(0).get<float>(), at.at(1).get<float>(), f.value("colorIndex", 0),
                         f.value("colorDot", false)});
    }
    std::vector<bool> used(cells.size(), false);
    for (size_t from = 0; from < cells.size(); ++from) {
        if (!cells[from].dot || used[from]) continue;
        std::map<size_t, size_t> back{{from, from}};
        std::queue<size_t> open;
        open.push(from);
        size_t end = from;
        while (!open.empty() && end == from) {
            const size_t at = open.front();
            open.pop();
            for (size_t n = 0; n < cells.size(); ++n) {
                if (back.count(n) || used[n] || std::hypot(cells[n].x - cells[at].x, cells[n].y - cells[at].y) >= 1.8f)
                    continue;
                if (cells[n].dot && cells[n].colour != cells[from].colour) continue;
                back[n] = at;
                if (cells[n].dot) {
                    end = n;
                    break;
                }
                open.push(n);
            }
        }
        ASSERT_NE(end, from) << "no chain for colour " << cells[from].colour;
        std::vector<size_t> path;
        for (size_t c = end; c != from; c = back[c]) path.insert(path.begin(), c);
        e2e::send(client, "press", cells[from].id);
        used[from] = true;
        for (size_t c : path) {
            client.Wait(40);
            e2e::send(client, "hold", cells[c].id);
            used[c] = true;
        }
        client.Wait(40);
        e2e::send(client, "release", cells[path.back()].id);
        client.Wait(200);
    }
}

// Each wanted pair drawn by a drag from one star to the other.
void playStarMap(Client& client, const Json& puzzle, const std::string& mark) {
    std::map<int, std::string> stars;
    for (const Json* star : e2e::partsOf(puzzle, "MapStar"))
        stars[e2e::fieldsOf(*star, "MapStar").value("ID", 0)] = e2e::testIdOf(*star);
    for (const Json& pair : e2e::fieldsOf(puzzle, "StarMapMinigame").at("finalConnections")) {
        const std::string& from = stars.at(static_cast<int>(pair.at(0).get<float>()));
        const std::string& to = stars.at(static_cast<int>(pair.at(1).get<float>()));
        e2e::send(client, "press", from);
        client.Wait(40);
        e2e::send(client, "hold", to);
        client.Wait(40);
        // the last pair solves the map at the hold and the close-up goes: lifted over the room's mark
        const bool open = e2e::errorCodeOf([&] { client.WaitForObject(mark, 1); }) == "<no error>";
        e2e::send(client, "release", open ? mark : to);
        client.Wait(150);
    }
}

// Each wanted neighbour pair of the stars joined by two taps.
void playLineDrawing(Client& client, const Json& puzzle) {
    std::map<int, std::string> stars;
    std::vector<std::pair<int, int>> pairs;
    for (const Json* star : e2e::partsOf(puzzle, "LineStar")) {
        const Json& f = e2e::fieldsOf(*star, "LineStar");
        const int index = f.value("index", 0);
        stars[index] = e2e::testIdOf(*star);
        for (int other : f.value("posibleConnections", std::vector<int>{}))
            if (other > index) pairs.emplace_back(index, other);
    }
    for (const auto& [a, b] : pairs) {
        EXPECT_NO_THROW(client.Tap(stars.at(a)));
        client.Wait(80);
        EXPECT_NO_THROW(client.Tap(stars.at(b)));
        client.Wait(150);
    }
}

const e2e::CloseUpPlayer kRoomPlayers[] = {
    {"StarMapMinigame", [](Client& c, const Json& o, const std::string& mark) { playStarMap(c, o, mark); }},
    {"LineDrawing", [](Client& c, const Json& o, const std::string&) { playLineDrawing(c, o); }},
    {"DifferencesMinigame", [](Client& c, const Json& o, const std::string& mark) { playDifferences(c, o, mark); }},
    {"ColourLinesMinigame", [](Client& c, const Json& o, const std::string&) { playColourLines(c, o); }},
    {"ArrowBoxMinigame", [](Client& c, const Json& o, const std::string& mark) { playArrowBox(c, o, mark); }},
    {"PinLockMinigame", [](Client& c, const Json& o, const std::string& mark) { playPinLock(c, o, mark); }},
    {"CupboardSliders", [](Client& c, const Json& o, const std::string&) { playSliders(c, o); }},
    {"PairsMemory", [](Client& c, const Json& o, const std::string&) { playPairs(c, o); }},
    {"Room_G4_MatchesMinigame", [](Client& c, const Json& o, const std::string&) { playMatches(c, o); }},
    {"AnalogClockMinigame", [](Client& c, const Json& o, const std::string&) { playAnalogClock(c, o); }},
    {"DigitalClockMinigame", [](Client& c, const Json& o, const std::string&) { playDigitalClock(c, o); }},
    {"CycleTilesMinigame", [](Client& c, const Json& o, const std::string&) { playTiles(c, o); }},
    {"ArrowGridMinigame", [](Client& c, const Json& o, const std::string&) { playArrowGrid(c, o); }},
    {"WindowRingsMinigame", e2e::playWindowRings},
    {"SequenceMemory", [](Client& c, const Json& o, const std::string&) { playBulbs(c, o); }},
    {"LensRowMinigame", [](Client& c, const Json& o, const std::string&) { playLenses(c, o); }},
    {"Room_G5_TestTubesMinigame", [](Client& c, const Json& o, const std::string&) { playTestTubes(c, o); }},
    {"Room_G5_CandlesMinigame", [](Client& c, const Json& o, const std::string&) { playCandles(c, o); }},
    {"ClockRingsMinigame", [](Client& c, const Json& o, const std::string&) { playColourRings(c, o); }},
};

class WireRoomPuzzlesE4H3 : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesE4H3, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), kRoomPlayers);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, WireRoomPuzzlesE4H3,
    ::testing::Values(PlayedRoom{"F3", {{"RightFrame", "RightWindow"}, {"LeftFrame", "LeftWindow"},
                                        {"TopFrame", "UpperWindow"}, {"Telescope", "StarMap"}}},
                      PlayedRoom{"F2", {{"PictureFrame", "ElephantPictures"}, {"SafeDoor", "SafeLines"}}},
                      PlayedRoom{"F1", {{"LetterBox", "ArrowBox"}, {"DrawerLock", "PinLock"}}},
                      PlayedRoom{"F5", {{"CupboardDoor", "Cupboard"}, {"FirstAidBox", "FirstAid"}}},
                      PlayedRoom{"H1", {{"WallClock", "AnalogClock"}, {"AlarmClock", "DigitalClock"}}},
                      PlayedRoom{"F4", {{"Box", "ColourBox"}, {"Case", "CaseLock"}, {"VaseShelf", "Vases"}}},
                      PlayedRoom{"H2", {{"SwitchPanel", "Switches"}, {"BoxLid", "WoodenBox"}}},
                      PlayedRoom{"E4", {{"TabletStand", "Tablet"}, {"PoliceDesk", "PoliceBoard"}}},
                      PlayedRoom{"G4", {{"MatchTable", "Matches"}}},
                      PlayedRoom{"G5", {{"BulbPanel", "SignalBulbs"}, {"LensRack", "Lenses"}, {"TubeRack", "TestTubes"},
                                        {"Candlestick", "Candles"}, {"RingShelf", "ColourRings"}}},
                      // first a trigger Room A1 has not (A1 has a painting), so the driver waits for H3
                      PlayedRoom{"H3", {{"RingTable", "Rings"}, {"GridPicture", "ArrowGrid"}, {"Painting", "SecondSafe"},
                                        {"Remote", "RemoteKeypad"}, {"Safe", "SafeKeypad"},
                                        {"Door", "TransitionDoorKeypad"}}}),
    [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
