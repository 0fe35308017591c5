// Rooms P3, P5 and Q3, whose puzzles are all built, each played from its
// start to its finish over the test protocol, with players for the polyomino
// board, the pattern lock, the stacked blocks, the letter entry, the token
// board, the bricks swapped by taps, the dice and the chips, worked out from
// the room package, and P3's linked hands by the ring player.
#include "WireFamilyPlayers.h"
#include "WireRingPlayers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

using e2e::CloseUpPlayer;
using e2e::Client;
using e2e::Json;
using e2e::PlayedRoom;

int refOf(const Json& field) { return field.at("ref").get<int>(); }
std::vector<int> refsOf(const Json& list) {
    std::vector<int> out;
    for (const Json& r : list) out.push_back(refOf(r));
    return out;
}
std::pair<float, float> xyOf(const Json& object) {
    const Json& p = object.at("position");
    return {p.at(0).get<float>(), p.at(1).get<float>()};
}
bool near(std::pair<float, float> a, std::pair<float, float> b, float reach = 1e-3f) {
    return std::abs(a.first - b.first) < reach && std::abs(a.second - b.second) < reach;
}

// The fewest moves from `start` to a state `done` accepts; `next` lists each
// state's (move, state) pairs. Empty when there is no way.
template <class State, class Move>
std::vector<Move> shortestMoves(const State& start, const std::function<bool(const State&)>& done,
                                const std::function<std::vector<std::pair<Move, State>>(const State&)>& next) {
    std::map<State, std::pair<State, Move>> came;
    std::deque<State> open{start};
    came.emplace(start, std::pair{start, Move{}});
    while (!open.empty()) {
        const State s = open.front();
        open.pop_front();
        if (done(s)) {
            std::vector<Move> moves;
            for (State at = s; at != start; at = came.at(at).first) moves.insert(moves.begin(), came.at(at).second);
            return moves;
        }
        for (const auto& [move, to] : next(s))
            if (came.emplace(to, std::pair{s, move}).second) open.push_back(to);
    }
    ADD_FAILURE() << "no moves reach the solution";
    return {};
}

// Each piece dragged by its first cell onto the slot where the solved picture shows that cell.
void playPolyomino(Client& client, const Json& puzzle) {
    const std::vector<const Json*> slots = e2e::partsOf(puzzle, "PolyominoSlot");
    const std::vector<const Json*> pieces = e2e::partsOf(puzzle, "PolyominoPiece");
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Json* solved = e2e::findNamed(puzzle, "Solved" + std::to_string(k) + "0");
        ASSERT_TRUE(solved) << "no solved picture of piece " << k;
        const Json* slot = nullptr;
        for (const Json* s : slots)
            if (near(xyOf(*s), xyOf(*solved))) slot = s;
        ASSERT_TRUE(slot) << "the solved picture of piece " << k << " lies on no slot";
        e2e::send(client, "drag", e2e::testIdOf(*pieces[k]), e2e::testIdOf(*slot));
        client.Wait(200);
    }
}

// The fewest moves of top blocks that bring symbol i + 1 onto target point i.
void playStacks(Client& client, const Json& puzzle) {
    constexpr float kStep = 1.288f;
    std::map<int, const Json*> byId;
    for (const char* type : {"StackBlock", "BlockStack"})
        for (const Json* o : e2e::partsOf(puzzle, type)) byId[o->at("id").get<int>()] = o;
    const Json& board = e2e::fieldsOf(puzzle, "StackedBlocksMinigame");
    const Json* floor = e2e::findNamed(puzzle, "EmptyPos");
    ASSERT_TRUE(floor);
    using State = std::vector<std::vector<int>>; // by stack, symbols from the bottom up
    State start;
    std::vector<std::string> stackIds;
    std::vector<float> xs;
    for (const Json* stack : e2e::partsOf(puzzle, "BlockStack")) {
        std::vector<int> symbols;
        for (int ref : refsOf(e2e::fieldsOf(*stack, "BlockStack").at("myPieces")))
            symbols.insert(symbols.begin(), e2e::fieldsOf(*byId.at(ref), "StackBlock").at("symbolID").get<int>());
        start.push_back(symbols);
        stackIds.push_back(e2e::testIdOf(*stack));
        xs.push_back(xyOf(*stack).first);
    }
    std::vector<std::pair<size_t, size_t>> places; // (stack, level) of each target point
    for (int ref : refsOf(board.at("finalPoints"))) {
        const Json* point = nullptr;
        std::function<void(const Json&)> find = [&](const Json& o) {
            if (o.value("id", 0) == ref) point = &o;
            if (o.contains("children"))
                for (const Json& c : o.at("children")) find(c);
        };
        find(puzzle);
        ASSERT_TRUE(point);
        const auto [x, y] = xyOf(*point);
        const size_t stack = static_cast<size_t>(std::min_element(xs.begin(), xs.end(), [&](float a, float b) {
                                                     return std::abs(a - x) < std::abs(b - x);
                                                 }) - xs.begin());
        places.emplace_back(stack, static_cast<size_t>(std::lround((y - xyOf(*floor).second) / kStep)));
    }
    using Move = std::pair<size_t, size_t>;
    const std::vector<Move> moves = shortestMoves<State, Move>(
        start,
        [&](const State& s) {
            for (size_t i = 0; i < places.size(); ++i) {
                const auto& [stack, level] = places[i];
                if (level >= s[stack].size() || s[stack][level] != static_cast<int>(i) + 1) return false;
            }
            return true;
        },
        [](const State& s) {
            std::vector<std::pair<Move, State>> out;
            for (size_t a = 0; a < s.size(); ++a)
                for (size_t b = 0; b < s.size(); ++b) {
                    if (a == b || s[a].empty() || s[b].size() >= 4) continue;
                    State to = s;
                    to[b].push_back(to[a].back());
                    to[a].pop_back();
                    out.push_back({{a, b}, to});
                }
            return out;
        });
    for (const auto& [from, to] : moves) {
        EXPECT_NO_THROW(client.Tap(stackIds.at(from)));
        EXPECT_NO_THROW(client.Tap(stackIds.at(to)));
        client.Wait(700); // lifted, carried and dropped
    }
}

// The answer's key once per display, then enter.
void playLetters(Client& client, const Json& puzzle) {
    const Json& entry = e2e::fieldsOf(puzzle, "LetterDisplaysMinigame");
    const int answer = entry.value("answerID", 4);
    std::string answerKey, enter;
    for (const Json* key : e2e::partsOf(puzzle, "LetterKey")) {
        const Json& f = e2e::fieldsOf(*key, "LetterKey");
        if (f.value("enterButton", false)) enter = e2e::testIdOf(*key);
        else if (f.value("ID", 0) == answer) answerKey = e2e::testIdOf(*key);
    }
    ASSERT_FALSE(answerKey.empty() || enter.empty());
    for (size_t k = 0; k < entry.at("displays").size(); ++k) EXPECT_NO_THROW(client.Tap(answerKey));
    EXPECT_NO_THROW(client.Tap(enter));
}

// The fewest token moves along the cells' links that bring each token to its target.
void playTokens(Client& client, const Json& puzzle) {
    std::map<int, std::string> ids;
    e2e::collectIds(puzzle, ids);
    std::map<int, std::vector<int>> links;
    for (const Json* cell : e2e::partsOf(puzzle, "TokenCell"))
        links[cell->at("id").get<int>()] = refsOf(e2e::fieldsOf(*cell, "TokenCell").at("youCanMoveToPositions"));
    std::vector<int> start, goal;
    std::vector<std::string> tokens;
    for (const Json* token : e2e::partsOf(puzzle, "SlidingToken")) {
        const Json& f = e2e::fieldsOf(*token, "SlidingToken");
        start.push_back(refOf(f.at("currentPos")));
        goal.push_back(refOf(f.at("finalPos")));
        tokens.push_back(e2e::testIdOf(*token));
    }
    using Move = std::pair<size_t, int>; // token, cell
    const std::vector<Move> moves = shortestMoves<std::vector<int>, Move>(
        start, [&](const std::vector<int>& s) { return s == goal; },
        [&](const std::vector<int>& s) {
            std::vector<std::pair<Move, std::vector<int>>> out;
            for (size_t t = 0; t < s.size(); ++t)
                for (int cell : links[s[t]]) {
                    if (std::find(s.begin(), s.end(), cell) != s.end()) continue;
                    std::vector<int> to = s;
                    to[t] = cell;
                    out.push_back({{t, cell}, to});
                }
            return out;
        });
    for (const auto& [token, cell] : moves) {
        e2e::send(client, "press", tokens.at(token));
        e2e::send(client, "hold", ids.at(cell));
        client.Wait(300); // the token slides
        // the last move solves the board and closes it before the release
        e2e::errorCodeOf([&] { client.SendAndWait(client.CreateCommand("release", ids.at(cell))); });
    }
}

// Each target pattern drawn: a press on its first dot, a hold over each further one.
void playPattern(Client& client, const Json& puzzle) {
    std::map<int, std::string> dots;
    for (const Json* dot : e2e::partsOf(puzzle, "PatternDot"))
        dots[e2e::fieldsOf(*dot, "PatternDot").value("id", 0)] = e2e::testIdOf(*dot);
    const Json& patterns = e2e::fieldsOf(puzzle, "PatternLock").at("allCombinations");
    for (size_t n = 0; n < patterns.size(); ++n) {
        const std::vector<int> ids = patterns[n].at("finalCombination").get<std::vector<int>>();
        e2e::send(client, "press", dots.at(ids.front()));
        for (size_t k = 1; k < ids.size(); ++k) e2e::send(client, "hold", dots.at(ids[k]));
        // the last pattern finishes the lock and closes it before the release
        e2e::errorCodeOf([&] { client.SendAndWait(client.CreateCommand("release", dots.at(ids.back()))); });
        client.Wait(200);
    }
}

// Taps on the dice until their faces add up to the target: one die turned to
// what makes up the sum when one can, else the first die turned to its top face.
void playDice(Client& client, const Json& puzzle) {
    const int target = e2e::fieldsOf(puzzle, "DiceSumMinigame").value("targetSum", 16);
    struct Die {
        std::string id;
        int value, faces;
    };
    std::vector<Die> dice;
    for (const Json* d : e2e::partsOf(puzzle, "TapDie")) {
        const Json& f = e2e::fieldsOf(*d, "TapDie");
        dice.push_back({e2e::testIdOf(*d), f.value("diceValue", 1), static_cast<int>(f.at("diceSprites").size())});
    }
    const auto turn = [&](Die& d, int to) {
        for (; d.value != to; d.value = d.value % d.faces + 1) EXPECT_NO_THROW(client.Tap(d.id));
    };
    for (size_t pass = 0; pass <= dice.size(); ++pass) {
        int sum = 0;
        for (const Die& d : dice) sum += d.value;
        if (sum == target) return;
        auto fits = std::find_if(dice.begin(), dice.end(), [&](const Die& d) {
            const int to = d.value + target - sum;
            return to >= 1 && to <= d.faces;
        });
        if (fits != dice.end()) {
            turn(*fits, fits->value + target - sum);
            return;
        }
        turn(dice.at(pass % dice.size()), dice[pass % dice.size()].faces);
    }
    ADD_FAILURE() << "the dice never add up to " << target;
}

// The chips in the order the value rule reads (a > b > c = d > e on the first
// five places), each dragged onto the chip on its place.
void playChips(Client& client, const Json& puzzle) {
    struct Chip {
        std::string id;
        int place, value;
    };
    std::vector<Chip> chips;
    for (const Json* c : e2e::partsOf(puzzle, "RowPiece")) {
        const Json& f = e2e::fieldsOf(*c, "RowPiece");
        chips.push_back({e2e::testIdOf(*c), f.value("currentID", 0), f.value("chipsValue", 0)});
    }
    std::map<int, std::vector<size_t>, std::greater<>> byValue;
    for (size_t k = 0; k < chips.size(); ++k) byValue[chips[k].value].push_back(k);
    std::vector<size_t> order;
    for (auto pair = byValue.begin(); pair != byValue.end() && order.empty(); ++pair) {
        if (pair->second.size() < 2 || std::distance(byValue.begin(), pair) < 2 || std::next(pair) == byValue.end())
            continue;
        order = {byValue.begin()->second[0], std::next(byValue.begin())->second[0], pair->second[0], pair->second[1],
                 std::next(pair)->second[0]};
    }
    ASSERT_FALSE(order.empty()) << "no order of the chips reads the rule";
    const auto reads = [&] { // the first five places by value read a > b > c = d > e: solved, and closed
        std::map<int, int> at;
        for (const Chip& c : chips) at[c.place] = c.value;
        return at[0] > at[1] && at[1] > at[2] && at[2] == at[3] && at[3] > at[4];
    };
    for (int place = 0; place < static_cast<int>(order.size()) && !reads(); ++place) {
        Chip& chip = chips[order[static_cast<size_t>(place)]];
        auto there = std::find_if(chips.begin(), chips.end(), [&](const Chip& c) { return c.place == place; });
        ASSERT_NE(there, chips.end());
        if (&*there == &chip) continue;
        e2e::send(client, "drag", chip.id, there->id);
        client.Wait(400); // both slide to their new places
        std::swap(chip.place, there->place);
    }
}

const CloseUpPlayer kOwnPlayers[] = {
    // the bricks swap by two taps; boards that drag are left to the shared player
    {"TapSwapMinigame",
     [](Client& c, const Json& o, const std::string&) {
         const bool drags = e2e::fieldsOf(o, "TapSwapMinigame").value("dragToSlot", false);
         e2e::playSwaps(c, o, "TapSwapPiece", "solutions", !drags);
     }},
    {"PolyominoBoard", [](Client& c, const Json& o, const std::string&) { playPolyomino(c, o); }},
    {"StackedBlocksMinigame", [](Client& c, const Json& o, const std::string&) { playStacks(c, o); }},
    {"LetterDisplaysMinigame", [](Client& c, const Json& o, const std::string&) { playLetters(c, o); }},
    {"TokenSlideBoard", [](Client& c, const Json& o, const std::string&) { playTokens(c, o); }},
    {"PatternLock", [](Client& c, const Json& o, const std::string&) { playPattern(c, o); }},
    {"DiceSumMinigame", [](Client& c, const Json& o, const std::string&) { playDice(c, o); }},
    {"RowSwapMinigame", [](Client& c, const Json& o, const std::string&) { playChips(c, o); }},
    // the linked hands, each turned on its graduations
    {"WindowRingsMinigame", e2e::playWindowRings},
};

class WireRoomPuzzlesFamilies4 : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesFamilies4, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), e2e::withFamilyPlayers(kOwnPlayers));
}

INSTANTIATE_TEST_SUITE_P(Rooms, WireRoomPuzzlesFamilies4,
                         ::testing::Values(PlayedRoom{"P3", {{"ChipTray", "Chips"},
                                                             {"DiceTray", "Dice"},
                                                             {"PhoneStand", "PhoneLock"},
                                                             {"HamsaWall", "HamsaHands"}}},
                                           PlayedRoom{"P5", {{"Suitcase", "SuitcaseLock"},
                                                             {"Bookcase", "FirstSafe"},
                                                             {"CrossTable", "CrossBoard"}}},
                                           PlayedRoom{"Q3", {{"BrickWall", "Bricks"},
                                                             {"TokenTray", "Tokens"},
                                                             {"BlockShelf", "SymbolStacks"},
                                                             {"LetterBoard", "LetterPanel"}}}),
                         [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
