// The puzzles of rooms J5 to N3 whose designs are their own, played in their
// shipped rooms: each close-up opened from its room object, one wrong move
// refused, the puzzle solved by taps worked out from its authored data, the
// room's task completed, and a skip finishing it. (The rooms' puzzles on the
// base designs are played by RoomPuzzlesTest.)
#include "RoomPuzzleTable.h"

#include "game/puzzles/ballbox/BallBoxMinigame.h"
#include "game/puzzles/ballbox/BallGroup.h"
#include "game/puzzles/ballbox/BallPiece.h"
#include "game/puzzles/entry/ElementDisplay.h"
#include "game/puzzles/entry/ElementField.h"
#include "game/puzzles/entry/ElementLockbox.h"
#include "game/puzzles/entry/ScaleKeypad.h"
#include "game/puzzles/entry/ScaleKeypadButton.h"

#include <map>
#include <queue>

using namespace room_puzzle_test;

namespace {

constexpr char kNone[] = "", kFieldPressed[] = "field_pressed", kPieceRelease[] = "pieceRelease";

// The balls of a ball box: per group, per position, the ball's index or -1.
using Boxes = std::vector<std::vector<int>>;
struct BallMove {
    size_t from, position, to;
};

// The shortest list of drops that sorts the balls, each drop into the first
// empty position of a group that is not full; empty when none does.
std::vector<BallMove> sortBalls(const Boxes& start, const std::vector<int>& wanted) {
    auto done = [&](const Boxes& b) {
        for (size_t g = 0; g + 1 < b.size(); ++g)
            for (int ball : b[g])
                if (ball != wanted[g]) return false;
        return true;
    };
    std::map<Boxes, std::pair<Boxes, BallMove>> cameFrom;
    std::queue<Boxes> open;
    open.push(start);
    cameFrom[start] = {start, {0, 0, 0}};
    while (!open.empty()) {
        const Boxes b = open.front();
        open.pop();
        if (done(b)) {
            std::vector<BallMove> moves;
            for (Boxes at = b; at != start; at = cameFrom[at].first) moves.insert(moves.begin(), cameFrom[at].second);
            return moves;
        }
        for (size_t from = 0; from < b.size(); ++from)
            for (size_t p = 0; p < b[from].size(); ++p) {
                if (b[from][p] < 0) continue;
                for (size_t to = 0; to < b.size(); ++to) {
                    auto free = std::find(b[to].begin(), b[to].end(), -1);
                    if (free == b[to].end()) continue;
                    Boxes next = b;
                    next[to][static_cast<size_t>(free - b[to].begin())] = b[from][p];
                    next[from][p] = -1;
                    if (cameFrom.count(next)) continue;
                    cameFrom[next] = {b, {from, p, to}};
                    open.push(next);
                }
            }
    }
    return {};
}

class RoomPuzzlesJ5N3Test : public RoomPuzzleTable<RoomPuzzlesJ5N3Test> {
public:
    static const Design kDesigns[];

    // --- the scale's digit row ---------------------------------------------------------------

    static engine::GameObject* scaleButton(engine::GameObject* o, int digit, bool up) {
        for (auto* b : o->getComponentsInChildren<game::ScaleKeypadButton>())
            if (b->ID == digit && b->up == up) return b->gameObject();
        return nullptr;
    }
    std::string solveScale(engine::GameObject* o) {
        auto& scale = *o->getComponent<game::ScaleKeypad>();
        for (size_t k = 0; k < scale.finalCombination.size(); ++k) {
            const int ups = (scale.finalCombination[k] - scale.currentCombination[k] + 10) % 10;
            engine::GameObject* b = scaleButton(o, static_cast<int>(k), ups <= 5);
            if (!b) return "digit " + std::to_string(k) + " has no button";
            for (int t = 0; t < (ups <= 5 ? ups : 10 - ups); ++t) tap(b);
        }
        return scale.currentCombination == scale.finalCombination ? "" : "the row does not show the combination";
    }
    std::string rollADigitPastItsTarget(engine::GameObject* o) {
        auto& scale = *o->getComponent<game::ScaleKeypad>();
        const int before = scale.currentCombination.at(0);
        engine::GameObject* down = scaleButton(o, 0, false);
        if (!down) return "no down button";
        tap(down);
        return scale.currentCombination[0] == (before + 9) % 10 ? "" : "the digit did not roll down over 0";
    }

    // --- the element lockbox ------------------------------------------------------------------

    static engine::GameObject* fieldOf(engine::GameObject* o, game::ElementType type) {
        for (auto* f : o->getComponentsInChildren<game::ElementField>())
            if (f->fieldType == type && f->gameObject()->getComponent<engine::Collider2D>()) return f->gameObject();
        return nullptr;
    }
    std::string solveLockbox(engine::GameObject* o) {
        auto& box = *o->getComponent<game::ElementLockbox>();
        for (size_t k = 0; k < 3; ++k) {
            engine::GameObject* f = fieldOf(o, box.solutionBlocks.at(k));
            if (!f) return "no field for symbol " + std::to_string(k);
            tap(f);
        }
        return {};
    }
    std::string enterAWrongTriple(engine::GameObject* o) {
        auto& box = *o->getComponent<game::ElementLockbox>();
        const game::ElementType first = box.solutionBlocks.at(0);
        const game::ElementType other = first == game::ElementType::Fire ? game::ElementType::Snow
                                                                          : game::ElementType::Fire;
        for (game::ElementType t : {other, first, first}) tap(fieldOf(o, t));
        if (!box.inputClosed()) return "a wrong triple did not close input";
        wait(0.6);
        if (box.chosen() != 0) return "the wrong triple was not wiped";
        return heardCount("field_pressed_wrong") == 1 ? "" : "no field_pressed_wrong";
    }

    // --- the ball box -------------------------------------------------------------------------

    static Boxes boxesOf(const game::BallBoxMinigame& box) {
        Boxes out;
        for (const auto& g : box.grupe) {
            out.emplace_back();
            for (const auto& p : g->pozicije) {
                const game::BallPiece* ball = p->getComponentInChildren<game::BallPiece>();
                out.back().push_back(ball ? ball->index : -1);
            }
        }
        return out;
    }
    std::string solveBalls(engine::GameObject* o) {
        auto& box = *o->getComponent<game::BallBoxMinigame>();
        std::vector<int> wanted;
        for (const auto& g : box.grupe) wanted.push_back(g->indexGrupe);
        const std::vector<BallMove> moves = sortBalls(boxesOf(box), wanted);
        if (moves.empty()) return "no drops sort the balls";
        for (const BallMove& m : moves) {
            engine::GameObject* ball = box.grupe[m.from]->pozicije[m.position]->child(0);
            drag(xy(ball), xy(box.grupe[m.to]->gameObject()));
            const Boxes now = boxesOf(box);
            if (now[m.from][m.position] != -1) return ball->name() + " did not leave its position";
        }
        return {};
    }
    std::string dropABallOnAFullGroup(engine::GameObject* o) {
        auto& box = *o->getComponent<game::BallBoxMinigame>();
        const game::BallGroup* full = nullptr;
        const game::BallGroup* from = nullptr;
        for (const auto& g : box.grupe) {
            if (g->IsFull() && !full) full = g.get();
            else if (g->IsFull() && !from) from = g.get();
        }
        if (!full || !from) return "the box has no two full groups";
        engine::GameObject* position = from->pozicije.at(0).get();
        engine::GameObject* ball = position->child(0);
        drag(xy(ball), xy(full->gameObject()));
        if (ball->parent() != position) return "the ball left its position";
        return same(xy(ball), xy(position)) ? "" : "the ball did not go back onto its position";
    }
    static bool same(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }
};

const RoomPuzzlesJ5N3Test::Design RoomPuzzlesJ5N3Test::kDesigns[] = {
    {"ScaleKeypad", &RoomPuzzlesJ5N3Test::solveScale, &RoomPuzzlesJ5N3Test::rollADigitPastItsTarget, fixed<kNone>},
    {"ElementLockbox", &RoomPuzzlesJ5N3Test::solveLockbox, &RoomPuzzlesJ5N3Test::enterAWrongTriple,
     fixed<kFieldPressed>},
    {"BallBoxMinigame", &RoomPuzzlesJ5N3Test::solveBalls, &RoomPuzzlesJ5N3Test::dropABallOnAFullGroup,
     fixed<kPieceRelease>},
};

TEST_F(RoomPuzzlesJ5N3Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesJ5N3Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesJ5N3Test, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) { expectEachDesignPlaced(); }

} // namespace
