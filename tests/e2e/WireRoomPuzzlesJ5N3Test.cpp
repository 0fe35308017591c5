// Rooms K1, K5, L4, L5, M3, M4, M5, N1, N2 and N3, whose puzzles are all built, each
// played from its start to its finish over the test protocol, with players
// for the element lockbox, the card table, the rings, the ball box, the
// moving dots, the star, the marble rings, the flowers, the cards, the cogs,
// the bookshelf, the display, the red chips and the fox runner (the shared
// boards' and families' players for the rest).
#include "WireBoardPlayers.h"
#include "WireFamilyPlayers.h"

#include "game/puzzles/ballbox/BallSortSolver.h"
#include "game/puzzles/marbles/MarbleType.h"
#include "game/puzzles/marbles/MarbleSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using e2e::CloseUpPlayer;
using e2e::Client;
using e2e::Json;
using e2e::PlayedRoom;

// The three symbols of the solution, tapped in turn.
void playLockbox(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    const Json& solution = e2e::fieldsOf(puzzle, "ElementLockbox").at("solutionBlocks");
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NO_THROW(client.Tap(e2e::idOf(name + solution.at(k).get<std::string>())));
        client.Wait(100);
    }
}

// Each card dragged onto its own slot.
void playCards(Client& client, const Json& puzzle) {
    for (const Json* card : e2e::partsOf(puzzle, "SlotPiece")) {
        const Json* slot = e2e::withId(puzzle, e2e::fieldsOf(*card, "SlotPiece").at("correctTriggerPos").at("ref"));
        ASSERT_TRUE(slot) << card->at("name") << " has no slot";
        e2e::send(client, "drag", e2e::testIdOf(*card), e2e::testIdOf(*slot));
        client.Wait(300);
    }
}

// Each ring grabbed at its graduation of 0 degrees and held along its
// graduations counterclockwise until it stands in its window.
void playRings(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    const auto rings = e2e::partsOf(puzzle, "WindowRing");
    for (size_t k = 0; k < rings.size(); ++k) {
        const Json& f = e2e::fieldsOf(*rings[k], "WindowRing");
        const float start = rings[k]->at("rotation").at(2), snap = f.at("snapAngle");
        const int turn = static_cast<int>(std::lround(e2e::wrap(snap - start) / 15)) * 15;
        auto tick = [&](int degrees) { return e2e::idOf(name + "Ring" + std::to_string(k) + "Tick" + std::to_string(degrees % 360)); };
        e2e::send(client, "press", tick(0));
        for (int a = 15; a <= turn; a += 15) {
            client.Wait(40);
            e2e::send(client, "hold", tick(a));
        }
        client.Wait(40);
        e2e::send(client, "release", tick(turn));
        client.Wait(300);
    }
}

// The balls sorted by the fewest drops, each ball dragged onto its group.
void playBalls(Client& client, const Json& puzzle) {
    std::vector<std::vector<std::string>> names;
    ball_sort::Boxes boxes;
    std::vector<int> wanted;
    std::vector<std::string> groups;
    for (const Json* group : e2e::partsOf(puzzle, "BallGroup")) {
        const Json& f = e2e::fieldsOf(*group, "BallGroup");
        wanted.push_back(f.at("indexGrupe"));
        groups.push_back(e2e::testIdOf(*group));
        boxes.emplace_back();
        names.emplace_back();
        for (const Json& ref : f.at("pozicije")) {
            const Json* position = e2e::withId(puzzle, ref.at("ref"));
            ASSERT_TRUE(position);
            const auto balls = e2e::partsOf(*position, "BallPiece");
            boxes.back().push_back(balls.empty() ? -1 : e2e::fieldsOf(*balls[0], "BallPiece").at("index").get<int>());
            names.back().push_back(balls.empty() ? "" : e2e::testIdOf(*balls[0]));
        }
    }
    const std::vector<ball_sort::BallMove> moves = ball_sort::sortBalls(boxes, wanted);
    ASSERT_FALSE(moves.empty()) << "no drops sort the balls";
    for (const ball_sort::BallMove& m : moves) {
        std::string& ball = names[m.from][m.position];
        e2e::send(client, "drag", ball, groups[m.to]);
        client.Wait(200);
        auto& target = names[m.to];
        *std::find(target.begin(), target.end(), std::string()) = ball;
        ball.clear();
    }
}

// The world y of the objects named `names`, read from the object tree.
std::vector<float> heightsOf(Client& client, const std::vector<std::string>& names) {
    std::vector<float> out(names.size(), 1e9f);
    for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects)
        for (size_t k = 0; k < names.size(); ++k)
            if (o.name == names[k]) out[k] = o.positionY;
    return out;
}

// Each dot started by the stop button and stopped once it runs by its mark.
void playDots(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    const std::string stop = e2e::idOf(name + "Stop");
    for (size_t k = 0; k < e2e::partsOf(puzzle, "MovingDot").size(); ++k) {
        const std::string dot = name + "Dot" + std::to_string(k), mark = name + "Mark" + std::to_string(k);
        EXPECT_NO_THROW(client.Tap(stop));
        bool stopped = false;
        for (int i = 0; i < 400 && !stopped; ++i) {
            const std::vector<float> y = heightsOf(client, {dot, mark});
            if (std::abs(y[0] - y[1]) < 0.25f) {
                EXPECT_NO_THROW(client.Tap(stop));
                stopped = true;
            } else {
                client.Wait(20);
            }
        }
        EXPECT_TRUE(stopped) << dot << " never ran by its mark";
    }
}

// The star: point by point, the piece it wants dragged onto it (the one
// there takes the dragged piece's place).
void playStar(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    const Json& f = e2e::fieldsOf(puzzle, "NearestPointBoard");
    const Json& points = f.at("allPoints");
    std::vector<int> ids, at; // by tile: its id and the point it lies on
    std::vector<std::string> tiles;
    for (const Json* tile : e2e::partsOf(puzzle, "NearestPointTile")) {
        tiles.push_back(e2e::testIdOf(*tile));
        ids.push_back(e2e::fieldsOf(*tile, "NearestPointTile").value("ID", 0));
        const Json& p = tile->at("position");
        int point = -1;
        for (size_t k = 0; k < points.size(); ++k)
            if (std::abs(points[k][0].get<float>() - p[0].get<float>()) < 1e-3f &&
                std::abs(points[k][1].get<float>() - p[1].get<float>()) < 1e-3f)
                point = static_cast<int>(k);
        ASSERT_GE(point, 0) << tile->at("name") << " lies on no point";
        at.push_back(point);
    }
    const Json& wanted = f.at("finalIDs");
    for (size_t k = 0; k < points.size(); ++k) {
        auto tile = std::find(ids.begin(), ids.end(), wanted[k].get<int>());
        ASSERT_NE(tile, ids.end()) << "no piece for point " << k;
        const size_t t = static_cast<size_t>(tile - ids.begin());
        if (at[t] == static_cast<int>(k)) continue;
        e2e::send(client, "drag", tiles[t], e2e::idOf(name + "Point" + std::to_string(k)));
        client.Wait(400);
        for (int& other : at)
            if (other == static_cast<int>(k)) other = at[t];
        at[t] = static_cast<int>(k);
    }
}

// The marble rings: the taps that solve them, found from the package.
void playMarbles(Client& client, const Json& puzzle) {
    const Json& f = e2e::fieldsOf(puzzle, "MarbleRingsMinigame");
    auto xyOf = [](const Json& o) { return marble_solve::Point{o.at("position")[0], o.at("position")[1]}; };
    auto colourOf = [](const Json& o) {
        const std::string name = e2e::fieldsOf(o, "MarblePiece").at("marbleType");
        return static_cast<int>(engine::parseEnum<game::MarbleType>(name).value_or(game::MarbleType::None));
    };
    std::vector<marble_solve::Point> centres, marks, balls;
    std::vector<int> ballColour, start, wanted;
    std::vector<std::string> rings;
    float radius = 0;
    for (const Json* ring : e2e::partsOf(puzzle, "MarbleRing")) {
        rings.push_back(e2e::testIdOf(*ring));
        centres.push_back(xyOf(*ring));
        radius = e2e::fieldsOf(*ring, "MarbleRing").at("radius");
        for (const Json* b : e2e::partsOf(*ring, "MarblePiece")) {
            balls.push_back({centres.back().x + xyOf(*b).x, centres.back().y + xyOf(*b).y});
            ballColour.push_back(colourOf(*b));
        }
    }
    for (const Json& ref : f.at("finishPoints")) {
        for (const Json* m : e2e::partsOf(puzzle, "MarblePiece")) {
            if (m->value("id", -1) != ref.at("ref").get<int>()) continue;
            marks.push_back(xyOf(*m));
            wanted.push_back(colourOf(*m));
            size_t nearest = 0;
            for (size_t b = 1; b < balls.size(); ++b)
                if (std::hypot(balls[b].x - marks.back().x, balls[b].y - marks.back().y) <
                    std::hypot(balls[nearest].x - marks.back().x, balls[nearest].y - marks.back().y))
                    nearest = b;
            start.push_back(ballColour.at(nearest));
        }
    }
    const std::vector<int> taps = marble_solve::solve(centres, radius, f.value("tolerance", 0.3f), marks, start, wanted);
    ASSERT_FALSE(taps.empty()) << "no taps solve the rings";
    for (int r : taps) {
        EXPECT_NO_THROW(client.Tap(rings.at(static_cast<size_t>(r))));
        client.Wait(350);
    }
}

// Each flower tapped on to its picture.
void playFlowers(Client& client, const Json& puzzle) {
    for (const Json* tile : e2e::partsOf(puzzle, "CycleTile")) {
        const Json& f = e2e::fieldsOf(*tile, "CycleTile");
        const int n = static_cast<int>(f.at("piecesSprites").size());
        const int taps = ((f.at("finalID").get<int>() - f.at("currentID").get<int>()) % n + n) % n;
        for (int t = 0; t < taps; ++t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*tile)));
            client.Wait(80);
        }
    }
}

// The fixed pairs uncovered pair by pair, never a wrong one.
void playPairs(Client& client, const Json& puzzle) {
    std::map<int, std::vector<std::string>> pairs;
    for (const Json* card : e2e::partsOf(puzzle, "PairCard"))
        pairs[e2e::fieldsOf(*card, "PairCard").value("pairingId", 0)].push_back(e2e::testIdOf(*card));
    for (const auto& [id, cards] : pairs) {
        ASSERT_EQ(cards.size(), 2u) << "pair " << id;
        EXPECT_NO_THROW(client.Tap(cards[0]));
        client.Wait(300);
        EXPECT_NO_THROW(client.Tap(cards[1]));
        client.Wait(600);
    }
}

// Each cog tapped round to its solution quarter.
void playCogs(Client& client, const Json& puzzle) {
    for (const Json* cog : e2e::partsOf(puzzle, "AnimalCog")) {
        const Json& f = e2e::fieldsOf(*cog, "AnimalCog");
        for (int t = ((f.value("solutionIndex", 0) - f.value("currentIndex", 0)) % 4 + 4) % 4; t > 0; --t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*cog)));
            client.Wait(350); // the quarter turn ends
        }
    }
}

// Each book out of place clicked, then the book on its flag's place: the two change places.
void playBooks(Client& client, const Json& puzzle) {
    std::vector<std::pair<int, std::string>> books; // place, test id
    std::vector<int> flags;
    for (const Json* book : e2e::partsOf(puzzle, "ShelfBook")) {
        const Json& f = e2e::fieldsOf(*book, "ShelfBook");
        books.emplace_back(f.value("currentPosition", 0), e2e::testIdOf(*book));
        flags.push_back(f.value("flagID", 0));
    }
    for (size_t b = 0; b < books.size(); ++b)
        for (size_t c = 0; c < books.size() && books[b].first != flags[b]; ++c)
            if (books[c].first == flags[b]) {
                EXPECT_NO_THROW(client.Tap(books[b].second));
                client.Wait(100);
                EXPECT_NO_THROW(client.Tap(books[c].second));
                client.Wait(700); // the books glide and are judged
                std::swap(books[b].first, books[c].first);
            }
}

// Each field that differs from the solution toggled once.
void playDisplay(Client& client, const Json& puzzle) {
    for (const Json* field : e2e::partsOf(puzzle, "DisplayField")) {
        const Json& f = e2e::fieldsOf(*field, "DisplayField");
        if (f.value("fieldSeleceted", false) == f.value("solutionState", false)) continue;
        EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*field)));
        client.Wait(100);
    }
}

// The chips sent from the highest number down (the track fills from its far
// end), each once the one before has hopped home.
void playChips(Client& client, const Json& puzzle) {
    std::vector<int> hopMs;
    for (const Json* field : e2e::partsOf(puzzle, "ChipField"))
        hopMs.push_back(e2e::fieldsOf(*field, "ChipField").value("arcMode", "None") == "None" ? 250 : 400);
    std::vector<std::pair<int, std::string>> chips; // number, test id
    for (const Json* chip : e2e::partsOf(puzzle, "RedChip"))
        chips.emplace_back(e2e::fieldsOf(*chip, "RedChip").value("chipdID", 0), e2e::testIdOf(*chip));
    std::sort(chips.rbegin(), chips.rend());
    for (const auto& [number, id] : chips) {
        EXPECT_NO_THROW(client.Tap(id)) << "chip " << number;
        int travel = 200 + 300;
        for (int k = 0; k <= number && k < static_cast<int>(hopMs.size()); ++k) travel += hopMs[static_cast<size_t>(k)];
        client.Wait(travel);
    }
}

// The runner at half speed: the object tree read again and again, and a tap
// on the tap area whenever a shown hedgehog comes within a jump's reach ahead
// of the fox, until the ten coins finish it.
constexpr float kRunnerEdgesApart = 20.4f; // the runner's edge frames, in its own units

void playRunner(Client& client, const Json& puzzle, const std::string& mark) {
    const std::string name = puzzle.at("name");
    std::string tapArea;
    for (const Json* o : e2e::partsOf(puzzle, "FoxRunTapArea")) tapArea = e2e::testIdOf(*o);
    ASSERT_FALSE(tapArea.empty()) << "no tap area";
    client.SetTimeScale(0.5f);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto lastJump = std::chrono::steady_clock::now() - std::chrono::seconds(5);
    for (int poll = 0; std::chrono::steady_clock::now() < until; ++poll) {
        if (poll % 20 == 0 && e2e::shows(client, mark)) break;
        float fox = 0, left = 0, right = 0;
        std::vector<float> hedgehogs;
        for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects) {
            if (o.name == name + "Fox") fox = o.positionX;
            else if (o.name == name + "Edge0") left = o.positionX;
            else if (o.name == name + "Edge1") right = o.positionX;
            else if (o.active && o.name.rfind(name + "Hedgehog", 0) == 0) hedgehogs.push_back(o.positionX);
        }
        const float unit = (right - left) / kRunnerEdgesApart; // the close-up's scale on screen
        if (unit <= 0) continue;
        const bool landed = std::chrono::steady_clock::now() - lastJump > std::chrono::milliseconds(1500);
        for (float x : hedgehogs)
            if (const float dx = (x - fox) / unit; landed && dx > 1.3f && dx < 2.7f) {
                EXPECT_NO_THROW(client.Tap(tapArea, 0.05f));
                lastJump = std::chrono::steady_clock::now();
            }
    }
    client.SetTimeScale(1.0f);
}

const CloseUpPlayer kOwnPlayers[] = {
    {"ElementLockbox", [](Client& c, const Json& o, const std::string&) { playLockbox(c, o); }},
    {"SlotPuzzle", [](Client& c, const Json& o, const std::string&) { playCards(c, o); }},
    {"WindowRingsMinigame", [](Client& c, const Json& o, const std::string&) { playRings(c, o); }},
    {"BallBoxMinigame", [](Client& c, const Json& o, const std::string&) { playBalls(c, o); }},
    {"MovingDotsMinigame", [](Client& c, const Json& o, const std::string&) { playDots(c, o); }},
    {"NearestPointBoard", [](Client& c, const Json& o, const std::string&) { playStar(c, o); }},
    {"MarbleRingsMinigame", [](Client& c, const Json& o, const std::string&) { playMarbles(c, o); }},
    {"CycleTilesMinigame", [](Client& c, const Json& o, const std::string&) { playFlowers(c, o); }},
    {"PairsMemory", [](Client& c, const Json& o, const std::string&) { playPairs(c, o); }},
    {"KeypadFrame", e2e::playFrame},
    {"FreeCellBoard", e2e::playFreeCell},
    {"CogsMinigame", [](Client& c, const Json& o, const std::string&) { playCogs(c, o); }},
    {"BookshelfMinigame", [](Client& c, const Json& o, const std::string&) { playBooks(c, o); }},
    {"DisplayMinigame", [](Client& c, const Json& o, const std::string&) { playDisplay(c, o); }},
    {"RedChipsMinigame", [](Client& c, const Json& o, const std::string&) { playChips(c, o); }},
    {"FoxRunMinigame", playRunner},
};

class WireRoomPuzzlesJ5N3 : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesJ5N3, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), e2e::withFamilyPlayers(kOwnPlayers));
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, WireRoomPuzzlesJ5N3,
    ::testing::Values(PlayedRoom{"K1", {{"LockboxChest", "Lockbox"}}},
                      // each room starts on a trigger whose name Room A1 has not: the spawn waits for it
                      PlayedRoom{"K5", {{"HandStatue", "Hand"}, {"CardStand", "CardTable"},
                                        {"SafeDoor", "SafeRings"}, {"Painting", "SecondSafe"}}},
                      PlayedRoom{"L4", {{"BallCrate", "BallBox"}, {"FanCase", "Fan"},
                                        {"Cabinet", "LetterSafe"}, {"Safe", "SafeKeypad"}}},
                      PlayedRoom{"L5", {{"DiodePanel", "Diodes"}, {"DotBoard", "MovingDots"}}},
                      PlayedRoom{"M3", {{"StarTable", "Star"}}},
                      PlayedRoom{"M4", {{"MarbleTable", "MarbleRings"}, {"Cabinet", "VerticalLock"},
                                        {"Door", "TransitionDoor"}}},
                      PlayedRoom{"M5", {{"PhoneDesk", "Phone"}, {"WallClock", "Clock"}, {"DiscStand", "MetalDiscs"},
                                        {"TileFrame", "TilePuzzle"}, {"Panel", "ColourLock"},
                                        {"Door", "TransitionDoor"}}},
                      PlayedRoom{"N1", {{"ArcadeMachine", "FoxRun"}}},
                      PlayedRoom{"N2", {{"CogBox", "Cogs"}, {"Bookcase", "Bookshelf"}, {"DisplayScreen", "Display"},
                                        {"ChipBoard", "RedChips"}}},
                      PlayedRoom{"N3", {{"FlowerPot", "Flowers"}, {"CardBox", "Cards"}, {"RockPile", "RockRings"}}}),
    [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
