// The puzzles of rooms J5 to N3 whose designs are their own, played in their
// shipped rooms: each close-up opened from its room object, one wrong move
// refused, the puzzle solved by taps worked out from its authored data, the
// room's task completed, and a skip finishing it. (The rooms' puzzles on the
// base designs are played by RoomPuzzlesTest.)
#include "BallSort.h"
#include "MarbleSolve.h"
#include "RoomPuzzleTable.h"

#include "game/puzzles/ballbox/BallBoxMinigame.h"
#include "game/puzzles/ballbox/BallGroup.h"
#include "game/puzzles/ballbox/BallPiece.h"
#include "game/puzzles/dots/MovingDot.h"
#include "game/puzzles/dots/MovingDotsMinigame.h"
#include "game/puzzles/entry/ElementDisplay.h"
#include "game/puzzles/marbles/MarbleRingsMinigame.h"
#include "game/puzzles/entry/ElementField.h"
#include "game/puzzles/entry/ElementLockbox.h"
#include "game/puzzles/entry/ScaleKeypad.h"
#include "game/puzzles/entry/ScaleKeypadButton.h"

using namespace room_puzzle_test;

namespace {

constexpr char kNone[] = "", kFieldPressed[] = "field_pressed", kPieceRelease[] = "pieceRelease";

using ball_sort::BallMove;
using ball_sort::Boxes;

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
        const std::vector<BallMove> moves = ball_sort::sortBalls(boxesOf(box), wanted);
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
    // --- the moving dots ---------------------------------------------------------------------

    std::string solveDots(engine::GameObject* o) {
        auto& dots = *o->getComponent<game::MovingDotsMinigame>();
        for (const auto& h : dots.circles) {
            tap(dots.stopButton.get());
            const float mark = h->finishPos->transform().position().y;
            for (int i = 0; i < 60 * 20 && std::abs(h->circle->transform().position().y - mark) > 0.3f; ++i) step();
            tap(dots.stopButton.get());
            if (!h->IsStopped()) return h->gameObject()->name() + " did not stop";
        }
        return {};
    }
    std::string stopEveryDotAtOnce(engine::GameObject* o) {
        auto& dots = *o->getComponent<game::MovingDotsMinigame>();
        for (size_t k = 0; k < dots.circles.size(); ++k) {
            tap(dots.stopButton.get());
            tap(dots.stopButton.get());
        }
        for (const auto& h : dots.circles)
            if (!same(xy(h->circle.get()), xy(h->startPos.get()))) return h->gameObject()->name() + " did not go back";
        return dots.currentIndex() == 0 ? "" : "the first dot is not the next to play";
    }

    // --- the marble rings ---------------------------------------------------------------------

    static std::vector<int> marbleTaps(game::MarbleRingsMinigame& rings) {
        std::vector<marble_solve::Point> centres, marks;
        for (const auto& r : rings.allBlocks) centres.push_back({xy(r->gameObject()).x, xy(r->gameObject()).y});
        std::vector<int> start, wanted;
        for (const auto& m : rings.finishPoints) {
            const Vec2 at = xy(m->gameObject());
            marks.push_back({at.x, at.y});
            wanted.push_back(static_cast<int>(m->marbleType));
            const game::MarblePiece* nearest = nullptr;
            for (const auto& b : rings.allBalls)
                if (!nearest || std::hypot(xy(b->gameObject()).x - at.x, xy(b->gameObject()).y - at.y) <
                                    std::hypot(xy(nearest->gameObject()).x - at.x, xy(nearest->gameObject()).y - at.y))
                    nearest = b.get();
            start.push_back(static_cast<int>(nearest->marbleType));
        }
        return marble_solve::solve(centres, rings.allBlocks.at(0)->radius, rings.tolerance, marks, start, wanted);
    }
    std::string solveMarbles(engine::GameObject* o) {
        auto& rings = *o->getComponent<game::MarbleRingsMinigame>();
        const std::vector<int> taps = marbleTaps(rings);
        if (taps.empty()) return "no taps solve the rings";
        for (int r : taps) {
            tap(rings.allBlocks.at(static_cast<size_t>(r))->gameObject());
            wait(0.3);
        }
        return {};
    }
    std::string pressARingAndReleaseBesideIt(engine::GameObject* o) {
        auto& rings = *o->getComponent<game::MarbleRingsMinigame>();
        engine::GameObject* ring = rings.allBlocks.at(0)->gameObject();
        const float before = ring->transform().localEulerAngles().z;
        press(xy(ring));
        release(xy(o) + Vec2{0, 3.5f});
        wait(0.3);
        if (rings.isAnimationActive) return "the back button stays held after a release that turned nothing";
        return std::abs(ring->transform().localEulerAngles().z - before) < 0.01f ? "" : "the ring turned";
    }

    static bool same(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }
};

const RoomPuzzlesJ5N3Test::Design RoomPuzzlesJ5N3Test::kDesigns[] = {
    {"ScaleKeypad", &RoomPuzzlesJ5N3Test::solveScale, &RoomPuzzlesJ5N3Test::rollADigitPastItsTarget, fixed<kNone>},
    {"ElementLockbox", &RoomPuzzlesJ5N3Test::solveLockbox, &RoomPuzzlesJ5N3Test::enterAWrongTriple,
     fixed<kFieldPressed>},
    {"BallBoxMinigame", &RoomPuzzlesJ5N3Test::solveBalls, &RoomPuzzlesJ5N3Test::dropABallOnAFullGroup,
     fixed<kPieceRelease>},
    {"MovingDotsMinigame", &RoomPuzzlesJ5N3Test::solveDots, &RoomPuzzlesJ5N3Test::stopEveryDotAtOnce, fixed<kNone>},
    {"MarbleRingsMinigame", &RoomPuzzlesJ5N3Test::solveMarbles, &RoomPuzzlesJ5N3Test::pressARingAndReleaseBesideIt,
     fixed<kNone>},
};

TEST_F(RoomPuzzlesJ5N3Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesJ5N3Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesJ5N3Test, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) { expectEachDesignPlaced(); }

} // namespace
