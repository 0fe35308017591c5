// Rooms Q2, Q4 and Q5, whose puzzles are all built, each played from its
// start to its finish over the test protocol, with players for the stamps,
// the chocolate tiles, the electric box's rows, the robot arm, the conveyor
// picture, the knight's tour and the find-a-pair markers, each worked out
// from the room package.
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>

namespace {

using e2e::CloseUpPlayer;
using e2e::Client;
using e2e::Json;
using e2e::PlayedRoom;

// Looks up the test id of the object that a {"ref": n} field points to; at() throws when ids holds
// no such number, so a broken reference stops the player.
std::string refId(const std::map<int, std::string>& ids, const Json& ref) { return ids.at(ref.at("ref").get<int>()); }

// Each set's stamps, one tap each, in the sets' order.
void playStamps(Client& client, const Json& puzzle) {
    // Keyed by ID so that a pattern's numbers lead straight to a tap target. Red stamps are left
    // out, since they could otherwise take the place of a plain stamp under the same ID.
    std::map<int, std::string> stamps;
    for (const Json* s : e2e::partsOf(puzzle, "StampPiece")) {
        const Json& f = e2e::fieldsOf(*s, "StampPiece");
        if (!f.value("isRedStamp", false)) stamps[f.value("ID", 0)] = e2e::testIdOf(*s);
    }
    for (const Json& set : e2e::fieldsOf(puzzle, "StampSheet").at("allFinalPatterns")) {
        for (int id : set.at("finalPatternList")) {
            // The lookup sits inside the expectation, so an ID without a stamp is reported with
            // its number and the remaining taps still go ahead.
            EXPECT_NO_THROW(client.Tap(stamps.at(id))) << id;
            client.Wait(500);
        }
        // Comes on top of the wait after the tap, so 900 ms pass between a set's last stamp and
        // the next set's first.
        client.Wait(400);
    }
}

// An arrangement of the tiles over the cells in which every touching pair of
// edges matches (found over the cells in order), then each tile dragged onto
// its cell, a tile there swapping to where the dragged one stood, until the
// board (which may match in another arrangement on the way) is solved.
void playEdgeTiles(Client& client, const Json& puzzle, const std::string& mark) {
    std::map<int, std::string> ids;
    e2e::collectIds(puzzle, ids);
    // Holds pointers into puzzle, which must stay alive and unchanged while this map is used.
    std::map<int, const Json*> byId;
    std::function<void(const Json&)> index = [&](const Json& o) {
        if (o.contains("id")) byId[o.at("id").get<int>()] = &o;
        if (o.contains("children"))
            for (const Json& c : o.at("children")) index(c); // by reference: the pointers are kept
    };
    index(puzzle);
    const Json& board = e2e::fieldsOf(puzzle, "EdgeTilesBoard");
    struct Cell {
        float x, y;
    };
    // cells and cellIds run in step: one index c means the same cell in both, and in at, placed
    // and tileCell's values below.
    std::vector<Cell> cells;
    std::vector<std::string> cellIds;
    for (const Json& r : board.at("allPoints")) {
        const Json& o = *byId.at(r.at("ref").get<int>());
        cells.push_back({o.at("position")[0].get<float>(), o.at("position")[1].get<float>()});
        cellIds.push_back(refId(ids, r));
    }
    using Edges = std::array<std::string, 4>; // up, down, left, right
    // tiles, tileIds and tileCell share the tile index t. A colour left out of the package counts
    // as Yellow.
    std::vector<Edges> tiles;
    std::vector<std::string> tileIds;
    std::vector<size_t> tileCell; // where each tile starts
    for (const Json& r : board.at("allPieces")) {
        const Json& o = *byId.at(r.at("ref").get<int>());
        const Json& f = e2e::fieldsOf(o, "EdgeTile");
        tiles.push_back({f.value("upColor", "Yellow"), f.value("downColor", "Yellow"), f.value("leftColor", "Yellow"),
                         f.value("rightColor", "Yellow")});
        tileIds.push_back(refId(ids, r));
        // The package position decides the starting cell: the nearest one wins, and on a tie the
        // earlier cell stays because the comparison is strict. Tile and cell positions are
        // compared as they stand, so both must be given in the same frame.
        size_t nearest = 0;
        for (size_t c = 0; c < cells.size(); ++c)
            if (std::hypot(cells[c].x - o.at("position")[0].get<float>(), cells[c].y - o.at("position")[1].get<float>()) <
                std::hypot(cells[nearest].x - o.at("position")[0].get<float>(),
                           cells[nearest].y - o.at("position")[1].get<float>()))
                nearest = c;
        tileCell.push_back(nearest);
    }
    // Finds the cell lying at the offset (dx, dy) from cell c, give or take 0.1, or -1 when c has
    // none on that side.
    const auto neighbour = [&](size_t c, float dx, float dy) -> int {
        for (size_t o = 0; o < cells.size(); ++o)
            if (std::hypot(cells[o].x - cells[c].x - dx, cells[o].y - cells[c].y - dy) < 0.1f) return static_cast<int>(o);
        return -1;
    };
    // An entry of at is a tile index or -1. A cell left empty on purpose and one not yet decided
    // both read -1; placed tells them apart.
    std::vector<int> at(cells.size(), -1);
    std::vector<bool> placed(cells.size(), false), used(tiles.size(), false);
    // Needs at least as many cells as tiles, as the difference is unsigned.
    size_t empties = cells.size() - tiles.size();
    // The order must stay that of Edges, up, down, left, right, because one index s picks both the
    // side to look at and the colour to compare. Neighbouring cells lie 1.5 apart.
    const std::array<std::array<float, 2>, 4> sides{{{0, 1.5f}, {0, -1.5f}, {-1.5f, 0}, {1.5f, 0}}};
    // Depth-first search with backtracking: cell c is first left empty, if an empty is still to
    // spare, then given each unused tile that fits. Reaching the end needs no check that all tiles
    // are used: with 9 cells and 8 tiles only one cell may stay empty, so the other 8 must hold
    // the 8 tiles.
    const std::function<bool(size_t)> place = [&](size_t c) -> bool {
        if (c == cells.size()) return true;
        placed[c] = true;
        if (empties > 0) {
            --empties;
            at[c] = -1;
            if (place(c + 1)) return true;
            ++empties;
        }
        for (size_t t = 0; t < tiles.size(); ++t) {
            if (used[t]) continue;
            bool fits = true;
            for (size_t s = 0; s < 4 && fits; ++s) {
                const int o = neighbour(c, sides[s][0], sides[s][1]);
                // A missing, undecided or empty neighbour puts no demand on the edge. An undecided
                // one is compared later, when its own turn comes, so no touching pair is missed.
                if (o < 0 || !placed[static_cast<size_t>(o)] || at[static_cast<size_t>(o)] < 0) continue;
                // s ^ 1 is the opposite side: 0 and 1 swap, as do 2 and 3. For s = 0 this tile's
                // up colour must equal the down colour, index 1, of the tile above.
                fits = tiles[t][s] == tiles[static_cast<size_t>(at[static_cast<size_t>(o)])][s ^ 1];
            }
            if (!fits) continue;
            used[t] = true;
            at[c] = static_cast<int>(t);
            if (place(c + 1)) return true;
            used[t] = false;
        }
        // Undone before going back, or an earlier cell trying its next tile would be compared with
        // a tile that no longer lies here.
        placed[c] = false;
        at[c] = -1;
        return false;
    };
    ASSERT_TRUE(place(0)) << "no arrangement of the tiles matches every edge";
    // Cells are settled in order and stay settled: a later drag moves only a tile not yet on its
    // cell and the one standing where it has to go.
    for (size_t c = 0; c < cells.size(); ++c) {
        if (at[c] < 0 || tileCell[static_cast<size_t>(at[c])] == c) continue;
        const size_t t = static_cast<size_t>(at[c]);
        // The tile on c takes over the old cell of t, as the swap on the board does. This has to
        // come before tileCell[t] changes, since that old cell would be lost.
        for (size_t other = 0; other < tiles.size(); ++other)
            if (tileCell[other] == c) tileCell[other] = tileCell[t];
        tileCell[t] = c;
        e2e::send(client, "drag", tileIds[t], cellIds[c]);
        client.Wait(400);
        // Finding the mark within 100 ms means the board is solved, so the remaining drags are
        // dropped. Any other result is the normal case before that and lets the loop go on.
        if (e2e::errorCodeOf([&] { client.WaitForObject(mark, 100); }) == "<no error>") return;
    }
}

// Each row in turn: every place gets the piece that belongs there, dragged onto the one there.
void playRowSwaps(Client& client, const Json& puzzle) {
    // place is where the piece stands now and is kept up to date with the drags; up tells the two
    // rows apart, whose place numbers may overlap.
    struct Piece {
        std::string id;
        int place, final;
        bool up;
    };
    std::vector<Piece> pieces;
    for (const Json* p : e2e::partsOf(puzzle, "RowPiece")) {
        const Json& f = e2e::fieldsOf(*p, "RowPiece");
        pieces.push_back({e2e::testIdOf(*p), f.value("currentID", 0), f.value("finalID", 0), f.value("up", false)});
    }
    // Each drag puts one piece on its final place for good, given that final places differ within
    // a row. With places 0, 1, 2 and finals 2, 0, 1, the first piece swaps with the third, the
    // second then swaps with the third, now on 0, and the third is already home: two drags.
    for (Piece& wanted : pieces) {
        auto holder = std::find_if(pieces.begin(), pieces.end(),
                                   [&](const Piece& p) { return p.up == wanted.up && p.place == wanted.final; });
        if (&*holder == &wanted) continue;
        e2e::send(client, "drag", wanted.id, holder->id);
        client.Wait(500);
        // Recorded in the list itself, because later searches for a holder go by these places.
        std::swap(wanted.place, holder->place);
    }
}

// A cycle in steps of 5 degrees: down to -30, back through 0, up to 30 and back to 0, after which
// it starts again. Angles other than -30 and 30 occur twice, so an angle alone does not tell the
// place in the cycle.
constexpr std::array<float, 24> kDefaultAngles{-5, -10, -15, -20, -25, -30, -25, -20, -15, -10, -5, 0,
                                               5,  10,  15,  20,  25,  30,  25,  20,  15,  10,  5,  0};

// The setting of the segments' default angles that puts the hand on its
// target, found by walking the arm's chain in the package; each segment is
// then tapped on its arm until its turn heads for its angle.
void playRobotArm(Client& client, const Json& puzzle) {
    const Json& arm = e2e::fieldsOf(puzzle, "RobotArmMinigame");
    // Only the first target piece is steered; its ArmTarget names the point it has to reach.
    const int handId = arm.at("targetPieces").at(0).at("ref").get<int>();
    int targetId = 0;
    struct Link {
        float x, y, start;
        std::string arm;
    };
    std::vector<Link> chain;
    std::array<float, 2> hand{};
    std::array<float, 2> target{};
    // Visits parents before children, so chain runs from the base outwards. The sums in reaches
    // need this order, with each segment nested in the one before and the hand's position given
    // relative to the last.
    std::function<void(const Json&)> walk = [&](const Json& o) {
        if (o.contains("id") && o.at("id").get<int>() == handId) {
            hand = {o.at("position")[0].get<float>(), o.at("position")[1].get<float>()};
            targetId = e2e::fieldsOf(o, "ArmTarget").at("target").at("ref").get<int>();
        }
        if (e2e::componentOf(o, "ArmSegment"))
            chain.push_back({o.at("position")[0].get<float>(), o.at("position")[1].get<float>(),
                             o.value("rotation", Json::array({0, 0, 0}))[2].get<float>(),
                             e2e::idOf(o.at("name").get<std::string>() + "Arm")});
        for (const Json& c : e2e::listOf(o, "children")) walk(c);
    };
    walk(puzzle);
    std::function<void(const Json&)> findTarget = [&](const Json& o) {
        if (o.contains("id") && o.at("id").get<int>() == targetId)
            target = {o.at("position")[0].get<float>(), o.at("position")[1].get<float>()};
        for (const Json& c : e2e::listOf(o, "children")) findTarget(c);
    };
    findTarget(puzzle);
    std::vector<size_t> setting(chain.size(), 0);
    // Adds up the chain: each offset is turned by the angles of the segments before it, and only
    // then does the segment's own angle join the heading. An offset of (0, 2) under a heading of
    // 30 degrees adds about (-1, 1.73). The hand counts as reaching within 0.1 of the target.
    const auto reaches = [&] {
        float x = 0, y = 0, heading = 0;
        for (size_t k = 0; k < chain.size(); ++k) {
            const float r = heading / 57.29578f;
            x += chain[k].x * std::cos(r) - chain[k].y * std::sin(r);
            y += chain[k].x * std::sin(r) + chain[k].y * std::cos(r);
            heading += kDefaultAngles[setting[k]];
        }
        const float r = heading / 57.29578f;
        x += hand[0] * std::cos(r) - hand[1] * std::sin(r);
        y += hand[0] * std::sin(r) + hand[1] * std::cos(r);
        return std::hypot(x - target[0], y - target[1]) < 0.1f;
    };
    bool found = false;
    // Tries the settings by counting: n is read as a number in base 24 whose lowest digit is the
    // first segment's entry. With two segments there are 576 settings, and n = 50 gives entries 2
    // and 2, both -15 degrees. The loop ends before setting changes again, so it keeps the one
    // that was found.
    for (size_t n = 0; n < static_cast<size_t>(std::pow(24.0, static_cast<double>(chain.size()))) && !found; ++n) {
        for (size_t k = 0, rest = n; k < chain.size(); ++k, rest /= 24) setting[k] = rest % 24;
        found = reaches();
    }
    ASSERT_TRUE(found) << "no setting puts the hand on its target";
    for (size_t k = 0; k < chain.size(); ++k) {
        size_t next = 0; // the entry nearest the start angle: the first press heads there
        for (size_t e = 1; e < kDefaultAngles.size(); ++e)
            if (std::abs(kDefaultAngles[e] - chain[k].start) < std::abs(kDefaultAngles[next] - chain[k].start)) next = e;
        // The first tap heads for entry next, and each further tap for the one after it. From a
        // start of 0, entry 11, a wanted 10 takes three taps: 0, 5, 10. Even a segment already at
        // its angle gets one tap. The 24 entries come round within the 30 tries, so the wanted
        // angle is met.
        for (int guard = 0; guard < 30; ++guard) {
            EXPECT_NO_THROW(client.Tap(chain[k].arm));
            client.Wait(50);
            const float heading = kDefaultAngles[next];
            next = (next + 1) % kDefaultAngles.size();
            // Compares angles, not entries, so either occurrence of the angle will do; exact
            // equality holds because both values come from the same table.
            if (heading == kDefaultAngles[setting[k]]) break;
        }
    }
    // The taps are only 50 ms apart, so the turns get their time to finish here.
    client.Wait(2500);
}

// The pieces dropped on the entry from the one wanted furthest along down to the one wanted on the entry.
void playConveyor(Client& client, const Json& puzzle) {
    std::map<int, std::string> ids;
    e2e::collectIds(puzzle, ids);
    const std::string entry = refId(ids, e2e::fieldsOf(puzzle, "ConveyorPicture").at("startPos"));
    std::map<int, std::string> byFinal;
    for (const Json* p : e2e::partsOf(puzzle, "ConveyorPiece"))
        byFinal[e2e::fieldsOf(*p, "ConveyorPiece").value("finalId", 0)] = e2e::testIdOf(*p);
    // The map sorts by finalId, so going backwards drops the highest first: finals 0, 1, 2 go in
    // as 2, 1, 0.
    for (auto it = byFinal.rbegin(); it != byFinal.rend(); ++it) {
        e2e::send(client, "drag", it->second, entry);
        client.Wait(700);
    }
}

// From the knight's square, over the jumps, to the nearest unvisited square, until none is left.
void playKnight(Client& client, const Json& puzzle) {
    // The numbers in pairPolja are used as indexes into this list, so the squares must keep the
    // order in which partsOf gives them.
    std::vector<std::vector<int>> jumps;
    std::vector<std::string> squareIds;
    size_t at = 0;
    for (const Json* s : e2e::partsOf(puzzle, "KnightSquare")) {
        jumps.push_back(e2e::fieldsOf(*s, "KnightSquare").at("pairPolja").get<std::vector<int>>());
        squareIds.push_back(e2e::testIdOf(*s));
        for (const Json& c : e2e::listOf(*s, "children"))
            if (e2e::componentOf(c, "KnightFigure")) at = jumps.size() - 1;
    }
    std::vector<bool> visited(jumps.size(), false);
    visited[at] = true;
    while (std::find(visited.begin(), visited.end(), false) != visited.end()) {
        // Breadth-first search over the jumps; came remembers from which square each one was first
        // reached, which also keeps a square from being queued twice.
        std::map<size_t, size_t> came{{at, at}};
        std::deque<size_t> open{at};
        size_t goal = at;
        while (!open.empty() && goal == at) {
            const size_t s = open.front();
            open.pop_front();
            // Squares leave the queue in order of distance, so the first unvisited one is the
            // nearest. The start is already visited, so goal == at can stand for nothing found.
            if (!visited[s]) goal = s;
            for (int n : jumps[s])
                if (came.emplace(static_cast<size_t>(n), s).second) open.push_back(static_cast<size_t>(n));
        }
        // Without this stop, squares that cannot be reached would keep the outer loop running
        // forever.
        ASSERT_NE(goal, at) << "no square is left to reach";
        std::vector<size_t> path;
        // Walks back from the goal to the start, which is left out because the knight already
        // stands there. The squares in between have been visited before and are tapped again as
        // stepping stones.
        for (size_t s = goal; s != at; s = came.at(s)) path.insert(path.begin(), s);
        for (size_t s : path) {
            EXPECT_NO_THROW(client.Tap(squareIds[s]));
            client.Wait(600);
            visited[s] = true;
        }
        at = goal;
    }
}

// Each marker, then its partner.
void playMarkers(Client& client, const Json& puzzle) {
    std::map<int, std::pair<int, std::string>> markers; // by Id: the partner's Id and the test id
    for (const Json* m : e2e::partsOf(puzzle, "PairMarker")) {
        const Json& f = e2e::fieldsOf(*m, "PairMarker");
        markers[f.value("Id", 0)] = {f.value("pairId", 0), e2e::testIdOf(*m)};
    }
    // Indexed by Id, so the Ids must lie between 0 and the number of markers; the extra entry
    // makes room for numbering from 1.
    std::vector<bool> done(markers.size() + 1, false);
    for (const auto& [id, marker] : markers) {
        // Skips the second half of a pair: if 1 and 4 belong together, both are tapped on 1's
        // turn, and 4's own turn would tap them again.
        if (done[static_cast<size_t>(id)]) continue;
        for (const std::string& tapped : {marker.second, markers.at(marker.first).second}) {
            EXPECT_NO_THROW(client.Tap(tapped));
            client.Wait(600);
        }
        done[static_cast<size_t>(id)] = done[static_cast<size_t>(marker.first)] = true;
    }
}

// Pairs a component name with the player for its close-up. Only the edge tiles need the mark, as
// they may be solved before their planned drags run out.
const CloseUpPlayer kOwnPlayers[] = {
    {"StampSheet", [](Client& c, const Json& o, const std::string&) { playStamps(c, o); }},
    {"EdgeTilesBoard", [](Client& c, const Json& o, const std::string& mark) { playEdgeTiles(c, o, mark); }},
    {"RowSwapMinigame", [](Client& c, const Json& o, const std::string&) { playRowSwaps(c, o); }},
    {"RobotArmMinigame", [](Client& c, const Json& o, const std::string&) { playRobotArm(c, o); }},
    {"ConveyorPicture", [](Client& c, const Json& o, const std::string&) { playConveyor(c, o); }},
    {"KnightTourBoard", [](Client& c, const Json& o, const std::string&) { playKnight(c, o); }},
    {"MarkerPairsMemory", [](Client& c, const Json& o, const std::string&) { playMarkers(c, o); }},
};

class WireRoomPuzzlesFamilies5 : public ::testing::TestWithParam<PlayedRoom> {};

// Hands over this table alone, so the close-ups of these rooms that need a player of their own
// must have an entry in it.
TEST_P(WireRoomPuzzlesFamilies5, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), kOwnPlayers);
}

// The room's name becomes the test's suffix, so it must be unique here and made of letters, digits
// or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Rooms, WireRoomPuzzlesFamilies5,
                         ::testing::Values(PlayedRoom{"Q2", {{"StampDesk", "Stamps"}}},
                                           PlayedRoom{"Q4", {{"FuseCase", "ElectricBox"}, {"ChocolateBox", "Chocolates"}}},
                                           PlayedRoom{"Q5", {{"MarkerBoard", "Markers"}, {"RobotStand", "RobotArm"},
                                                             {"ConveyorBelt", "ConveyorPicture"},
                                                             {"ChessTable", "KnightBoard"}}}),
                         [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
