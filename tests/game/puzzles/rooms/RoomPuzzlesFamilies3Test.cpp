// The turning, memory, scale, grid, drawer and dice puzzles of rooms O1 to
// R5, played in their shipped rooms: each close-up opened from its room
// object, one wrong move refused, the puzzle solved by input worked out from
// its authored data, the room's task completed, and a skip finishing it;
// then the rules of each room's puzzle that the table cannot show. (The
// hamsa hands and the lamp circles, on the base designs, are also played by
// RoomPuzzlesTest.)
#include "RoomPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/level/tasks/TaskCollection.h"
#include "game/puzzles/dial/HoldTargetDial.h"
#include "game/puzzles/drawers/DiceSumMinigame.h"
#include "game/puzzles/drawers/LinkedDrawersMinigame.h"
#include "game/puzzles/memory/SequenceMemory.h"
#include "game/puzzles/pathgrid/PathMemoryGrid.h"
#include "game/puzzles/rotation/LaserRingsMinigame.h"
#include "game/puzzles/rotation/WindowRingsMinigame.h"
#include "game/puzzles/scale/BalanceScale.h"

#include <cmath>
#include <utility>
#include <vector>

using namespace room_puzzle_test;

namespace {

// Named arrays, because a string literal cannot be a template argument: the table further down
// passes these to fixed<>, which needs objects with static storage.
constexpr char kNone[] = "", kPressPiece[] = "pressPiece", kFieldPressed[] = "field_pressed",
               kDrawerClick[] = "DrawerClickMG", kDiceClick[] = "DiceClick";

// Brings an angle into 0 to 360. fmod keeps the sign of its input, so -30 stays -30 and needs the
// added turn to become 330, while 370 becomes 10 directly.
float wrap(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
// The signed turn from one angle to the other by the nearer side, above -180 and up to 180. From
// 350 to 10, wrap gives 20 and that is the answer; from 10 to 350 it gives 340, which becomes -20.
// Comparing angles this way instead of by plain subtraction keeps checks near 0 from failing,
// where 359.99 and 0.01 are almost the same angle.
float shorter(float from, float to) {
    const float d = wrap(to - from);
    return d > 180 ? d - 360 : d;
}
float angleOf(const engine::GameObject* o) { return wrap(o->transform().eulerAngles().z); }
void setAngle(engine::GameObject* o, float degrees) { o->transform().setEulerAngles({0, 0, degrees}); }

class RoomPuzzlesFamilies3Test : public RoomPuzzleTable<RoomPuzzlesFamilies3Test> {
public:
    // Only declared here: the entries hold pointers to members declared further down, so the array
    // is defined after the class.
    static const Design kDesigns[];

    // Room `which` loaded and the close-up of `name` opened by `trigger`; its object, or none.
    engine::GameObject* openIn(const std::string& which, const std::string& trigger, const std::string& name) {
        // Null stands for a room that did not load, a name without a collection, or a close-up
        // that the trigger left inactive. Callers must therefore assert the result before they use
        // it; no other check tells them that the trigger worked.
        if (!loadRoom(which)) return nullptr;
        openCloseUp(trigger);
        game::InteractableCollection* c = controller->FindCollection(name);
        return c && c->gameObject()->activeInHierarchy() ? c->gameObject() : nullptr;
    }
    // A press and release beside every piece, at the close-up's lower left.
    void releaseBeside(engine::GameObject* o) { tap(xy(o) + Vec2{-5.5f, -3.2f}); }

    // --- the lasers --------------------------------------------------------------------------

    void turnTo(engine::GameObject* pivot, float to) {
        // The finger starts 90 degrees ahead of the part's own angle, so straight above the centre
        // when the part stands at 0, and goes the nearer way round. A part at 350 sent to 10 is
        // dragged by +20, not by -340. The start angle is read afresh, so calls can follow each
        // other.
        const float from = angleOf(pivot);
        turn(xy(pivot), 0.6f, from + 90, shorter(from, to));
    }
    // Like the other solving and wrong-move members, it returns an empty string when all went as
    // expected and the reason otherwise. Lasers with limitAngles are left alone while turning, but
    // the second loop wants them lit too, and it runs after the last turn so that it judges the
    // final state.
    std::string solveLasers(engine::GameObject* o) {
        auto& lasers = *o->getComponent<game::LaserRingsMinigame>();
        for (const auto& laser : lasers.allLasers)
            if (!laser->limitAngles) turnTo(laser->pivot.get(), laser->snapAngle);
        for (const auto& laser : lasers.allLasers)
            if (!laser->LightOn()) return laser->gameObject()->name() + " is not lit";
        return {};
    }
    // Plays the first laser with limitAngles: a drag of 60 degrees must leave its angle within a
    // hundredth of a degree and its light on. A puzzle without such a laser counts as a failure,
    // since nothing would have been refused.
    std::string turnTheFixedLaser(engine::GameObject* o) {
        auto& lasers = *o->getComponent<game::LaserRingsMinigame>();
        for (const auto& laser : lasers.allLasers) {
            if (!laser->limitAngles) continue;
            const float before = angleOf(laser->gameObject());
            turn(xy(laser->gameObject()), 0.6f, before + 90, 60);
            if (std::abs(shorter(angleOf(laser->gameObject()), before)) > 0.01f) return "the fixed laser turned";
            return laser->LightOn() ? "" : "the fixed laser's light went out";
        }
        return "no laser is fixed";
    }

    // --- the safe wheel ----------------------------------------------------------------------

    // The finger on the wheel at radius 1, at `fingerDegrees` about its centre.
    Vec2 onWheel(const game::HoldTargetDial& dial, float fingerDegrees) const {
        // 57.29578 is the number of degrees in a radian. The finger angle may be negative or above
        // 360, as sine and cosine repeat, so callers can keep adding turns to it.
        const float r = fingerDegrees / 57.29578f;
        const Vec2 c = xy(dial.wheel.get());
        return {c.x + std::cos(r), c.y + std::sin(r)};
    }
    // Turns the held wheel by `degrees` from the finger's angle `finger`; returns the new finger angle.
    float turnHeld(const game::HoldTargetDial& dial, float finger, float degrees) {
        // The turn is cut into moves of about 5 degrees, at least two: 90 degrees makes 18 moves
        // of 5, and 7 degrees makes 2 of 3.5. One big move would lose the direction, because a
        // finger moved by 270 degrees ends on the same point as one moved by -90.
        const int steps = std::max(2, static_cast<int>(std::abs(degrees) / 5));
        for (int k = 1; k <= steps; ++k) moveTo(onWheel(dial, finger + degrees * static_cast<float>(k) / static_cast<float>(steps)));
        return finger + degrees;
    }
    // A finger that rests sends no moves, so the hold is reported by hand before each frame. At 60
    // frames to the second, half a second makes 30 rounds.
    void holdStill(const game::HoldTargetDial& dial, float finger, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            hub->Holding(screen(onWheel(dial, finger)));
            step();
        }
    }
    std::string solveWheel(engine::GameObject* o) {
        auto& dial = *o->getComponent<game::HoldTargetDial>();
        float finger = 0;
        // One press serves all the targets. Letting go between them would send the wheel back to
        // its start and clear what was confirmed, so the finger's angle is carried from turn to
        // turn and released after the loop.
        press(onWheel(dial, finger));
        for (const game::DialTarget& target : dial.winPositions) {
            const float at = dial.angle();
            // The turn follows the target's own direction even when the other way is shorter. From
            // 350 to a target at 90, counterclockwise gives wrap(-260) = 100, and clockwise gives
            // -wrap(260) = -260.
            const float way = target.counterclockwise ? wrap(target.staticAngle - at) : -wrap(at - target.staticAngle);
            finger = turnHeld(dial, finger, way);
            // The extra 0.2 seconds carry the hold past the confirming time, so that a frame more
            // or less does not decide the result.
            holdStill(dial, finger, dial.holdTimeToConfirm + 0.2);
            // A solved dial is accepted in place of the target's own flag, so the check after the
            // last target holds whichever of the two is set.
            if (!target.finished && !dial.solved()) return "target " + std::to_string(target.staticAngle) + " not confirmed";
        }
        release(onWheel(dial, finger));
        return {};
    }
    std::string reachTheFirstTargetTheWrongWay(engine::GameObject* o) {
        auto& dial = *o->getComponent<game::HoldTargetDial>();
        const game::DialTarget& first = dial.winPositions.at(0);
        const float start = dial.angle();
        // The mirror of the way in solveWheel: for a counterclockwise target at 90 and a start at
        // 0, the right turn is +90 and this one is -270. The wheel ends on the same angle, and
        // only the direction is wrong.
        const float way = first.counterclockwise ? -wrap(start - first.staticAngle) : wrap(first.staticAngle - start);
        press(onWheel(dial, 0));
        turnHeld(dial, 0, way);
        // Read before the finger is lifted. A release short of the finish starts a reset as well,
        // so the same reading taken afterwards could not show that the wrong direction was what
        // failed.
        const bool failedWhileHeld = dial.resetting() && !dial.held();
        release(onWheel(dial, way));
        // Time for the turn back to run its course; the last check compares the wheel with the
        // start angle read before the press.
        wait(3);
        if (!failedWhileHeld) return "arriving from the wrong side did not fail at once";
        if (first.finished) return "the target was confirmed";
        return std::abs(shorter(dial.angle(), start)) < 0.01f ? "" : "the wheel did not turn back to its start";
    }

    // --- the path grid ------------------------------------------------------------------------

    static engine::GameObject* fieldAt(const game::PathMemoryGrid& grid, int row, int id) {
        // Searched by the IDs and not by position, so the order of allBlocks does not matter. Null
        // means that the row has no such field.
        for (const auto& f : grid.allBlocks)
            if (f->rowID == row && f->fieldID == id) return f->gameObject();
        return nullptr;
    }
    // The position in the path is the row and the value is the field ID, so {2, 0, 1} taps field 2
    // of row 0, then 0 of row 1, then 1 of row 2. A missing field stops the walk with the earlier
    // taps already made.
    std::string pickPath(game::PathMemoryGrid& grid, const std::vector<int>& path) {
        for (size_t r = 0; r < path.size(); ++r) {
            engine::GameObject* f = fieldAt(grid, static_cast<int>(r), path[r]);
            if (!f) return "row " + std::to_string(r) + " has no field " + std::to_string(path[r]);
            tap(f);
        }
        return {};
    }
    std::string solvePath(engine::GameObject* o) {
        auto& grid = *o->getComponent<game::PathMemoryGrid>();
        return pickPath(grid, grid.finalList);
    }
    std::string pickAWrongLastField(engine::GameObject* o) {
        auto& grid = *o->getComponent<game::PathMemoryGrid>();
        std::vector<int> path = grid.finalList;
        // Every row but the last keeps its right field, so the single mistake falls on the final
        // tap: {2, 0, 1} becomes {2, 0, 0}, and a path ending in 0 ends in 1 instead. The last row
        // needs fields 0 and 1 for this.
        path.back() = path.back() == 0 ? 1 : 0;
        if (std::string why = pickPath(grid, path); !why.empty()) return why;
        if (heardCount("field_pressed_wrong") != 1) return "no field_pressed_wrong";
        // Must be read before the wait below, which lasts until the flash is over and the path has
        // been cleared.
        if (!grid.isAnimationActive) return "the back button is free during the red flash";
        wait(0.6);
        if (!grid.currentList().empty() || grid.currentRowID() != 0) return "the path did not start again";
        return fieldAt(grid, 0, 0)->child(1)->activeSelf() ? "" : "row 0 is not blue again";
    }

    // --- the drawers --------------------------------------------------------------------------

    // The fewest taps of the puzzle's drawers that close them all (tried over every set).
    static std::vector<size_t> closingTaps(const game::LinkedDrawersMinigame& puzzle) {
        // Each number from 1 up is read as a set of taps, with bit k for drawer k: 5 means drawers
        // 0 and 2. Sets are enough, because a tap only flips states: the order changes nothing and
        // a second tap on the same drawer undoes the first. An empty result means that no set
        // closes them all. The count of sets doubles with each drawer, so this suits small
        // puzzles.
        const auto& drawers = puzzle.allDrawers;
        const size_t n = drawers.size();
        std::vector<size_t> best;
        bool found = false;
        for (unsigned taps = 1; taps < (1u << n); ++taps) {
            std::vector<bool> open;
            for (const auto& d : drawers) open.push_back(d->opened);
            std::vector<size_t> chosen;
            for (size_t k = 0; k < n; ++k) {
                if (!(taps & (1u << k))) continue;
                chosen.push_back(k);
                open[k] = !open[k];
                // Only the drawer named by the tapped one flips along; that drawer's own link is
                // not followed. With 0 linked to 1 and 1 to 2, a tap on 0 flips 0 and 1 and leaves
                // 2. The test j != k keeps a drawer linked to itself from being flipped back.
                for (size_t j = 0; j < n; ++j)
                    if (j != k && drawers[j].get() == drawers[k]->otherDrawer.get()) open[j] = !open[j];
            }
            // The strict comparison keeps the first of several equally short sets, so the same
            // drawers give the same taps on each run.
            if (std::none_of(open.begin(), open.end(), [](bool b) { return b; }) && (!found || chosen.size() < best.size())) {
                best = chosen;
                found = true;
            }
        }
        return best;
    }
    std::string solveDrawers(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::LinkedDrawersMinigame>();
        // Worked out in full before the first tap, since it reads the drawers' present state, and
        // the taps change that state.
        const std::vector<size_t> taps = closingTaps(puzzle);
        if (taps.empty()) return "no taps close every drawer";
        for (size_t k : taps) tap(puzzle.allDrawers[k]->gameObject());
        return {};
    }
    std::string tapADrawerThatLeavesOneOpen(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::LinkedDrawersMinigame>();
        // Every path through the body returns, so just the first drawer is tapped. Its state and
        // its partner's are noted beforehand, because afterwards there is nothing left to compare
        // with.
        for (const auto& d : puzzle.allDrawers) {
            const bool before = d->opened;
            const game::LinkedDrawer* other = d->otherDrawer.get();
            const bool otherBefore = other && other->opened;
            tap(d->gameObject());
            if (puzzle.solved()) return {}; // judged by the runner
            if (d->opened == before) return d->gameObject()->name() + " did not flip";
            if (other && other->opened == otherBefore) return "its linked drawer did not flip";
            return heardCount("DrawerClickMG") == 1 ? "" : "no DrawerClickMG";
        }
        return "no drawers";
    }

    // --- the dice -----------------------------------------------------------------------------

    std::string solveDice(engine::GameObject* o) {
        auto& dice = *o->getComponent<game::DiceSumMinigame>();
        // Each die in turn to the highest face that still lets the others reach the sum.
        int left = dice.targetSum;
        // The loops also stop when the sum is met on the way. With a target of 10 and dice showing
        // 1, 3 and 3, the first die reaches it at 4, before its wanted 6, and a further tap would
        // go past the solution.
        for (size_t k = 0; k < dice.allDices.size() && !dice.solved(); ++k) {
            game::TapDie& die = *dice.allDices[k];
            // The dice still to come need at least 1 each, and that much is kept back. For a
            // target of 10 on three six-sided dice the wanted faces are min(6, 10 - 2) = 6, then
            // min(6, 4 - 1) = 3, then 1.
            const int others = static_cast<int>(dice.allDices.size() - k - 1);
            const int want = std::min(die.faces(), left - others);
            // At most one full round of the faces, so a face that the die does not have ends in
            // the message below and not in an endless loop.
            for (int t = 0; t < die.faces() && die.diceValue != want && !dice.solved(); ++t) tap(die.gameObject());
            left -= die.diceValue;
        }
        return dice.sum() == dice.targetSum ? "" : "the dice do not add up";
    }
    std::string tapADieOnce(engine::GameObject* o) {
        auto& dice = *o->getComponent<game::DiceSumMinigame>();
        game::TapDie& die = *dice.allDices.at(0);
        const int before = die.diceValue;
        tap(die.gameObject());
        // The highest face is followed by 1. Values start at 1 and diceSprites at 0, so the face
        // for value 4 is sprite 3.
        const int now = before == die.faces() ? 1 : before + 1;
        if (die.diceValue != now) return "the die did not turn to its next face";
        return die.diceSprites.at(static_cast<size_t>(now - 1))->activeSelf() ? "" : "the next face is not shown";
    }

    // --- the balance scale ---------------------------------------------------------------------

    // Two weights against two others of the same load.
    static std::vector<size_t> balancingWeights(const game::BalanceScale& scale) {
        // Takes the first two separate pairs of equal load: weights of 1, 4, 2 and 3 give {0, 1,
        // 2, 3}, as 1 + 4 = 2 + 3. The order of the result matters, because solveScale puts the
        // first two on desniTas and the other two on leviTas. Comparing c and d with a and b keeps
        // one weight from being used on both pans.
        const auto& w = scale.allBlocks;
        for (size_t a = 0; a < w.size(); ++a)
            for (size_t b = a + 1; b < w.size(); ++b)
                for (size_t c = 0; c < w.size(); ++c)
                    for (size_t d = c + 1; d < w.size(); ++d)
                        if (c != a && c != b && d != a && d != b && w[a]->weight + w[b]->weight == w[c]->weight + w[d]->weight)
                            return {a, b, c, d};
        return {};
    }
    static Vec2 panCentre(const game::ScalePan& pan) { return xy(pan.tasCentar.get()); }
    void dropOn(game::ScaleWeight& weight, Vec2 at) { drag(xy(weight.gameObject()), at); }
    std::string solveScale(engine::GameObject* o) {
        auto& scale = *o->getComponent<game::BalanceScale>();
        const std::vector<size_t> four = balancingWeights(scale);
        if (four.empty()) return "no four weights balance";
        for (size_t k = 0; k < 4; ++k)
            dropOn(*scale.allBlocks[four[k]], panCentre(k < 2 ? *scale.desniTas : *scale.leviTas));
        // Checks only that the four weights were taken. Whether the beam levels out and the task
        // completes is for the caller, after some time has passed.
        if (!scale.desniTas->Full() || !scale.leviTas->Full()) return "the pans are not full";
        return {};
    }
};

// Each row joins a design's name to the member that solves it, the member that plays a wrong move,
// and a name handed over through fixed<>. Both members must keep to the rule that an empty string
// means success.
const RoomPuzzlesFamilies3Test::Design RoomPuzzlesFamilies3Test::kDesigns[] = {
    {"PathMemoryGrid", &RoomPuzzlesFamilies3Test::solvePath, &RoomPuzzlesFamilies3Test::pickAWrongLastField,
     fixed<kFieldPressed>},
    {"LinkedDrawersMinigame", &RoomPuzzlesFamilies3Test::solveDrawers,
     &RoomPuzzlesFamilies3Test::tapADrawerThatLeavesOneOpen, fixed<kDrawerClick>},
    {"DiceSumMinigame", &RoomPuzzlesFamilies3Test::solveDice, &RoomPuzzlesFamilies3Test::tapADieOnce,
     fixed<kDiceClick>},
    {"LaserRingsMinigame", &RoomPuzzlesFamilies3Test::solveLasers, &RoomPuzzlesFamilies3Test::turnTheFixedLaser,
     fixed<kNone>},
    {"HoldTargetDial", &RoomPuzzlesFamilies3Test::solveWheel,
     &RoomPuzzlesFamilies3Test::reachTheFirstTargetTheWrongWay, fixed<kPressPiece>},
};

TEST_F(RoomPuzzlesFamilies3Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesFamilies3Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesFamilies3Test, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) { expectEachDesignPlaced(); }

// The scale closes only a second after a skip, so it is played here rather than by the runners.
TEST_F(RoomPuzzlesFamilies3Test, TheBalanceScaleIsSolvedFromItsMassesAndASkipClosesItASecondLater) {
    const Placed scale{"O5", "BalanceScale", "BalanceScale", "ScaleTable"};
    // Created before the room is loaded, so that errors logged while loading are caught along with
    // those from play.
    engine::LogCapture log;
    engine::GameObject* o = open(scale);
    ASSERT_TRUE(o);
    auto& puzzle = *o->getComponent<game::BalanceScale>();
    game::TaskCondition* condition = conditionFor("BalanceScale");
    ASSERT_TRUE(condition);
    // Wrong: a weight dropped between the pans goes straight home, unheard.
    game::ScaleWeight& first = *puzzle.allBlocks.at(0);
    const Vec2 home = xy(first.startPosition.get());
    // The midpoint of the two pans lowered by 1.2, which belongs to neither. No time passes before
    // the next check, so a weight that glided home instead of jumping there would fail it.
    dropOn(first, (panCentre(*puzzle.leviTas) + panCentre(*puzzle.desniTas)) * 0.5f + Vec2{0, -1.2f});
    EXPECT_NEAR(xy(first.gameObject()).x, home.x, 1e-3f);
    EXPECT_EQ(first.currentTas, game::ScalePanSide::None);
    EXPECT_EQ(heardCount("pieceRelease"), 0);
    ASSERT_EQ(solveScale(o), "");
    EXPECT_FALSE(condition->completed) << "finished before the beam came to rest";
    wait(0.6);
    EXPECT_TRUE(condition->completed);
    EXPECT_NEAR(puzzle.currentAngle(), 0, 1e-4f);
    // One sound for each of the four weights placed. The count was 0 after the missed drop, so
    // none of these come from it.
    EXPECT_EQ(heardCount("pieceRelease"), 4);
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, ""));

    // A fresh start for the skip. The object is opened and the condition looked up again, as those
    // from before the restart belong to the finished game.
    restart();
    o = open(scale);
    ASSERT_TRUE(o);
    game::MinigameController::instance->Skip();
    // The two waits bracket the second: still open at 0.8, closed by 1.2.
    wait(0.8);
    EXPECT_FALSE(conditionFor("BalanceScale")->completed) << "closed before its second";
    wait(0.4);
    EXPECT_TRUE(conditionFor("BalanceScale")->completed);
}

// --- the rules of each room's puzzle -----------------------------------------------------------

using RoomFamilies3RulesTest = RoomPuzzlesFamilies3Test;

TEST_F(RoomFamilies3RulesTest, TurningAHamsaHandTurnsTheHandsItNamesOnly) {
    engine::GameObject* o = openIn("P3", "HamsaWall", "HamsaHands");
    ASSERT_TRUE(o);
    auto& hands = o->getComponent<game::WindowRingsMinigame>()->krugovi;
    ASSERT_GE(hands.size(), 3u);
    const game::RingLink& link = hands[0]->linkedRings.at(0);
    // The test needs this exact shape: hand 0 names hand 1, hand 1 has a link of its own, and
    // there is a third hand to be left alone. If the room's data changes, these asserts fail
    // before the checks below can pass for the wrong reason.
    ASSERT_EQ(link.otherObj.get(), hands[1].get());
    ASSERT_FALSE(hands[1]->linkedRings.empty()) << "the second hand's link is what must not be followed";
    std::vector<float> before;
    for (const auto& h : hands) before.push_back(angleOf(h->gameObject()));
    engine::GameObject* first = hands[0]->gameObject();
    turn(xy(first), 0.6f, before[0] + 90, 30);
    EXPECT_NEAR(shorter(before[0], angleOf(first)), 30, 0.5f);
    // A reversed link turns the named hand by the same amount the other way. The dragged and
    // linked hands get half a degree of tolerance for the finger's path, the untouched ones below
    // only a hundredth.
    EXPECT_NEAR(shorter(before[1], angleOf(hands[1]->gameObject())), link.reversed ? -30 : 30, 0.5f);
    for (size_t k = 2; k < hands.size(); ++k)
        EXPECT_NEAR(shorter(before[k], angleOf(hands[k]->gameObject())), 0, 0.01f) << "hand " << k;
}

TEST_F(RoomFamilies3RulesTest, AnyReleaseFinishesTheHamsaHandsOnceEachIsWithinTwelveDegrees) {
    struct Case {
        float first;
        bool finishes;
    };
    // Two angles on each side of the limit: 11 and 350, which is 10 the other way, are inside
    // twelve degrees; 13 and 347, which is 13 the other way, are outside.
    for (const Case c : {Case{11, true}, Case{13, false}, Case{350, true}, Case{347, false}}) {
        SCOPED_TRACE(c.first);
        // A new fixture for each case. The framework has already called SetUp and will call
        // TearDown at the end, so the pair must run in this order to stay balanced.
        TearDown();
        SetUp();
        engine::GameObject* o = openIn("P3", "HamsaWall", "HamsaHands");
        ASSERT_TRUE(o);
        auto& hands = o->getComponent<game::WindowRingsMinigame>()->krugovi;
        // The angles are set directly and not by dragging, so no link moves another hand and the
        // first is the only one out of place.
        for (const auto& h : hands) setAngle(h->gameObject(), 0);
        setAngle(hands[0]->gameObject(), c.first);
        // Let go beside the hands and not on one, to show that the judging does not depend on
        // which part was released.
        releaseBeside(o);
        wait(0.5);
        EXPECT_EQ(conditionFor("HamsaHands")->completed, c.finishes);
        if (!c.finishes) continue;
        for (const auto& h : hands) {
            EXPECT_NEAR(shorter(angleOf(h->gameObject()), 0), 0, 1e-3f) << "a solved hand is not upright";
            EXPECT_FALSE(h->gameObject()->getComponent<engine::Collider2D>()->enabled()) << "a solved hand takes presses";
        }
    }
}

TEST_F(RoomFamilies3RulesTest, ALaserLightsWithinItsThresholdAndTheLastLightFinishesWhileHeld) {
    engine::GameObject* o = openIn("R5", "LaserTable", "Lasers");
    ASSERT_TRUE(o);
    auto& lasers = *o->getComponent<game::LaserRingsMinigame>();
    std::vector<game::LaserRing*> free;
    for (const auto& l : lasers.allLasers)
        if (!l->limitAngles) free.push_back(l.get());
    ASSERT_EQ(free.size(), 2u);
    // The first free laser turned to each angle (the other one left out).
    for (const auto& [to, lit] : {std::pair{4.0f, true}, {356.0f, true}, {6.0f, false}, {354.0f, false}}) {
        // 4 and 356 lie four degrees from upright and must light; 6 and 354 lie six degrees away
        // and must not.
        SCOPED_TRACE(to);
        turnTo(free[0]->gameObject(), to);
        EXPECT_EQ(free[0]->LightOn(), lit);
    }
    EXPECT_FALSE(conditionFor("Lasers")->completed);
    // The first laser is left lit, so that the second one's light is all that the finish still
    // lacks.
    turnTo(free[0]->gameObject(), 0);
    // The last one: the finish comes in a hold frame, before the release.
    engine::GameObject* last = free[1]->gameObject();
    const float from = angleOf(last);
    // The point at radius 0.6 and 90 degrees ahead of the laser: -sin(a) and cos(a) are cos(a +
    // 90) and sin(a + 90). The drag is written out here because turnTo would also let go, and the
    // finish has to come with the finger still down. No release follows in this test.
    press(xy(last) + Vec2{-0.6f * std::sin(from / 57.29578f), 0.6f * std::cos(from / 57.29578f)});
    const float way = shorter(from, 0);
    for (int k = 1; k <= 20 && !lasers.solved(); ++k) {
        const float a = (from + 90 + way * static_cast<float>(k) / 20) / 57.29578f;
        moveTo(xy(last) + Vec2{0.6f * std::cos(a), 0.6f * std::sin(a)});
    }
    EXPECT_TRUE(lasers.solved()) << "no finish while the finger is down";
    EXPECT_TRUE(free[1]->LightOn());
}

// A finger pressed on a graduation of a turning part and moved over the next
// ones turns the part by the degrees between them, either way: the marks are
// where a player reads the turn.
TEST_F(RoomFamilies3RulesTest, AFingerMovedAlongTheGraduationsTurnsAHandOrALaserByTheirDegrees) {
    struct Case {
        const char* room;
        const char* trigger;
        const char* name;
    };
    for (const Case c : {Case{"P3", "HamsaWall", "HamsaHands"}, Case{"R5", "LaserTable", "Lasers"}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        engine::GameObject* o = openIn(c.room, c.trigger, c.name);
        ASSERT_TRUE(o);
        // Hands and lasers are gathered under their common base, WindowRing, so that one loop
        // plays both. Lasers with limitAngles are left out, since they do not follow the finger.
        std::vector<game::WindowRing*> parts;
        if (auto* hands = o->getComponent<game::WindowRingsMinigame>())
            for (const auto& h : hands->krugovi) parts.push_back(h.get());
        else
            for (const auto& l : o->getComponent<game::LaserRingsMinigame>()->allLasers)
                if (!l->limitAngles) parts.push_back(l.get());
        ASSERT_FALSE(parts.empty());
        for (game::WindowRing* part : parts) {
            const std::string name = part->gameObject()->name();
            // The 36 positions are copied before the first drag, with mark k at 10 * k degrees.
            // The paths below thus stay fixed points on the screen even if the marks move with
            // their part.
            std::vector<Vec2> marks;
            for (int a = 0; a < 360; a += 10) {
                const engine::GameObject* mark = o->findChild(name + "Tick" + std::to_string(a));
                ASSERT_TRUE(mark) << name << " has no graduation at " << a;
                marks.push_back(xy(mark));
            }
            // Read when the part's turn comes and not for all at the start, because a hand dragged
            // earlier may have moved this one through a link.
            const float before = angleOf(part->gameObject());
            // Marks 0 to 3 make three steps of ten degrees, so +30. Marks 0, 35 and 34 cross from
            // 0 to 350 and 340, so -20, which also checks that passing zero does not read as
            // almost a full turn.
            for (const auto& [path, turned] : {std::pair{std::vector<size_t>{0, 1, 2, 3}, 30.0f},
                                               {std::vector<size_t>{0, 35, 34}, -20.0f}}) {
                const float from = angleOf(part->gameObject());
                press(marks[path.front()]);
                for (size_t k : path) moveTo(marks[k]);
                release(marks[path.back()]);
                EXPECT_NEAR(shorter(from, angleOf(part->gameObject())), turned, 0.5f) << name;
            }
            // The two drags together give 30 - 20 = 10, so nothing was lost or added between the
            // first release and the second press.
            EXPECT_NEAR(shorter(before, angleOf(part->gameObject())), 10, 0.5f) << name;
        }
    }
}

TEST_F(RoomFamilies3RulesTest, TheLampCirclesTellEachRepeatedSequenceAndTakePressesAgainAfterAClosedPlayback) {
    engine::GameObject* o = openIn("O1", "LampStand", "LampCircles");
    ASSERT_TRUE(o);
    auto& circles = *o->getComponent<game::SequenceMemory>();
    ASSERT_GE(circles.sequences.size(), 2u);
    // Steps until the playback is over, for at most 600 frames, so a playback that never ends
    // fails the assert and does not hang the test.
    auto playbackEnds = [&] {
        for (int i = 0; i < 600 && circles.isAnimationActive; ++i) step();
        return !circles.isAnimationActive;
    };
    ASSERT_TRUE(playbackEnds());
    EXPECT_EQ(heardCount("PlaySequenceCor"), static_cast<long>(circles.sequences[0].sequenceList.size()));
    // The sequence holds indices into allButtons, so pressing them in order is the right answer.
    for (int b : circles.sequences[0].sequenceList) tap(circles.allButtons.at(static_cast<size_t>(b))->gameObject());
    EXPECT_EQ(heardCount("SequenceFinish"), 1);
    EXPECT_EQ(circles.sequenceID(), 1);
    // Shut while the next sequence plays, then opened again: the playback
    // comes again and presses are taken once it ends.
    wait(0.7);
    // Makes sure that the second playback is really running; otherwise the close below would cut
    // nothing and the test would prove nothing.
    ASSERT_TRUE(circles.inputClosed());
    zones->CloseAllZoomZones(nullptr, true, true);
    wait(1);
    openCloseUp("LampStand");
    ASSERT_TRUE(o->activeInHierarchy());
    ASSERT_TRUE(playbackEnds()) << "the playback cut by the close never ended";
    EXPECT_FALSE(circles.inputClosed());
    for (int b : circles.sequences[1].sequenceList) tap(circles.allButtons.at(static_cast<size_t>(b))->gameObject());
    // Counted from the start of the test: one finish for the first sequence and one for the
    // second.
    EXPECT_EQ(heardCount("SequenceFinish"), 2) << "the presses after the reopening were refused";
}

TEST_F(RoomFamilies3RulesTest, TheSafeWheelResetsAtAReleaseBeforeTheLastTargetAndCapsItsRollingSound) {
    engine::GameObject* o = openIn("P4", "SafeDoor", "SafeWheel");
    ASSERT_TRUE(o);
    auto& dial = *o->getComponent<game::HoldTargetDial>();
    const game::DialTarget& first = dial.winPositions.at(0);
    ASSERT_TRUE(first.counterclockwise);
    // Taken before the wheel is moved by hand. The later check against it shows that the reset
    // leads to the wheel's first position and not to where it stood when it was grabbed.
    const float start = dial.angle();
    const Vec2 c = xy(dial.wheel.get());
    auto at = [&](float degrees) {
        return Vec2{c.x + std::cos(degrees / 57.29578f), c.y + std::sin(degrees / 57.29578f)};
    };
    // Straight onto the first target without turning its way first: no timer, no failure.
    setAngle(dial.wheel.get(), first.staticAngle);
    press(at(0));
    moveTo(at(0.5f));
    EXPECT_FALSE(dial.resetting());
    EXPECT_EQ(dial.waitTimer(), 0.0f);
    release(at(0.5f));
    EXPECT_TRUE(dial.resetting()) << "a release before the finish did not reset";
    EXPECT_EQ(heardCount("releasePiece"), 1);
    EXPECT_EQ(heardCount("resetGame"), 1);
    wait(3);
    EXPECT_NEAR(shorter(dial.angle(), start), 0, 0.01f);
    // The first target confirmed, then let go: it is cleared again.
    const float way = wrap(first.staticAngle - start);
    // Positive because the first target was asserted to be counterclockwise. The 18 moves keep
    // each step below 20 degrees, so the direction stays plain.
    press(at(0));
    for (int k = 1; k <= 18; ++k) moveTo(at(way * static_cast<float>(k) / 18));
    for (int i = 0; i < static_cast<int>((dial.holdTimeToConfirm + 0.2f) * 60); ++i) {
        hub->Holding(screen(at(way)));
        step();
    }
    EXPECT_TRUE(first.finished);
    release(at(way));
    EXPECT_FALSE(first.finished) << "a release kept a confirmed target";
    wait(3);
    EXPECT_FALSE(dial.resetting());
}

// Places are freed and taken by the weight itself: a weight glided back onto
// its pan keeps its place, so a full pan stays full and counts its two.
TEST_F(RoomFamilies3RulesTest, AWeightGlidedBackOntoItsPanKeepsItsPlace) {
    engine::GameObject* o = openIn("O5", "ScaleTable", "BalanceScale");
    ASSERT_TRUE(o);
    auto& scale = *o->getComponent<game::BalanceScale>();
    auto& w = scale.allBlocks;
    game::ScalePan& right = *scale.desniTas;
    const Vec2 centre = xy(right.tasCentar.get());
    drag(xy(w[0]->gameObject()), centre);
    drag(xy(w[1]->gameObject()), centre);
    // Both weights were dropped on the same point, so the places are filled in order: left first,
    // then right.
    ASSERT_EQ(right.ItemLeft(), w[0].get());
    ASSERT_EQ(right.ItemRight(), w[1].get());
    // The second weight lifted frees its own place, not the first one's.
    const Vec2 on = xy(w[1]->gameObject());
    // The place is freed by the press itself, before any move or release.
    press(on);
    EXPECT_EQ(right.ItemLeft(), w[0].get());
    EXPECT_TRUE(right.FreeRight());
    // Let go outside the play area: it glides back and takes its place again.
    moveTo(on + Vec2{0, -6});
    release(on + Vec2{0, -6});
    EXPECT_TRUE(scale.isAnimationActive) << "the back button is free during the glide";
    wait(0.5);
    EXPECT_NEAR(Vec2::distance(xy(w[1]->gameObject()), xy(right.rightPos.get())), 0, 1e-3f) << "not on its place";
    EXPECT_EQ(right.ItemRight(), w[1].get());
    EXPECT_FALSE(scale.isAnimationActive);
    // A third weight finds the pan full and goes home.
    drag(xy(w[2]->gameObject()), centre);
    EXPECT_EQ(w[2]->currentTas, game::ScalePanSide::None);
    EXPECT_EQ(scale.rightWeight(), w[0]->weight + w[1]->weight);
    wait(0.6);
    // The left pan is empty, so the right load is the whole difference. The lean to the right is
    // negative: a sensitivity of 2 and a load of 5 would give -10.
    EXPECT_NEAR(scale.currentAngle(), -scale.vagaSensitivity * static_cast<float>(scale.rightWeight()), 1e-3f)
        << "the beam does not lean to the heavier right pan";
}

TEST_F(RoomFamilies3RulesTest, ThePatientAsksUntilHisWifeIsBroughtAndThanksFromThenOn) {
    ASSERT_TRUE(loadRoom("O1"));
    game::InteractableCollection* patient = controller->FindCollection("Patient");
    game::InteractableCollection* wife = controller->FindCollection("Wife");
    ASSERT_TRUE(patient && wife);
    // Looks through the patient's direct children by name; a name that none of them carries reads
    // as not shown.
    auto shown = [&](const char* content) {
        for (engine::GameObject* c : patient->gameObject()->children())
            if (c->name() == content) return c->activeSelf();
        return false;
    };
    // Asked twice, so that an answer used up by the first click would be noticed.
    for (int k = 0; k < 2; ++k) {
        tap(patient->gameObject());
        wait(0.3);
        EXPECT_TRUE(shown("Asks")) << "click " << k;
        EXPECT_FALSE(shown("Thanks"));
    }
    tap(wife->gameObject());
    wait(0.3);
    EXPECT_FALSE(wife->gameObject()->activeSelf()) << "the wife did not go to the patient";
    tap(patient->gameObject());
    wait(0.3);
    EXPECT_TRUE(shown("Thanks"));
    EXPECT_FALSE(shown("Asks"));
}

// Room O2's two views: the note by the crate reopens the way to the switch,
// the code seen from the second view the way back; the crate's lockbox
// still opens from the first view.
TEST_F(RoomFamilies3RulesTest, TheNoteAndTheCodeOfRoomO2ReopenTheWayToTheSwitch) {
    using SceneID = game::InteractableCollection::SceneID;
    ASSERT_TRUE(loadRoom("O2"));
    game::MultipleScenesController* scenes = game::MultipleScenesController::instance.get();
    ASSERT_TRUE(scenes);
    EXPECT_EQ(scenes->activeSceneID, SceneID::Scene_1);
    auto finished = [&](const char* name) { return game::TaskCollection::Find(level->taskCollection, name)->isFinished; };
    auto tapObject = [&](const char* name) {
        game::InteractableCollection* c = controller->FindCollection(name);
        // A failed assert leaves only this lambda, not the test, so the steps after it still run
        // and may fail in turn.
        ASSERT_TRUE(c) << "no room object " << name;
        tap(c->gameObject());
        wait(1.5);
    };
    ASSERT_FALSE(finished("SwitchSceneClick"));
    ASSERT_FALSE(finished("SwitchSceneClick2"));

    // One use of the switch finishes both tasks, whichever view it is used from. Each clue then
    // reopens one of them: the code clears SwitchSceneClick2 and the note clears SwitchSceneClick,
    // while the other stays finished. The order of the steps matters, as each check builds on the
    // view and the flags left by the one before.
    tapObject("SwitchScene");
    EXPECT_EQ(scenes->activeSceneID, SceneID::Scene_2);
    EXPECT_TRUE(finished("SwitchSceneClick"));
    EXPECT_TRUE(finished("SwitchSceneClick2"));
    tapObject("CodeClue");
    EXPECT_FALSE(finished("SwitchSceneClick2")) << "the code did not lead back to the switch";
    EXPECT_TRUE(finished("SwitchSceneClick"));

    tapObject("SwitchScene");
    EXPECT_EQ(scenes->activeSceneID, SceneID::Scene_1);
    EXPECT_TRUE(finished("SwitchSceneClick2"));
    tapObject("SwitchNote");
    EXPECT_FALSE(finished("SwitchSceneClick")) << "the note did not reopen the way to the switch";
    EXPECT_TRUE(finished("SwitchSceneClick2")) << "reopened away from the second view";

    openCloseUp("Crate");
    game::InteractableCollection* lockbox = controller->FindCollection("Lockbox");
    ASSERT_TRUE(lockbox);
    EXPECT_TRUE(lockbox->gameObject()->activeInHierarchy()) << "the crate no longer opens the lockbox";
}

// The turn back is a routine of the close-up: shut meanwhile, the wheel is
// put at its start at once, so the reopened wheel takes a grab again.
TEST_F(RoomFamilies3RulesTest, ASafeWheelShutWhileTurningBackIsAtItsStartWhenReopened) {
    engine::GameObject* o = openIn("P4", "SafeDoor", "SafeWheel");
    ASSERT_TRUE(o);
    auto& dial = *o->getComponent<game::HoldTargetDial>();
    const float start = dial.angle();
    const Vec2 c = xy(dial.wheel.get());
    press(c + Vec2{1, 0});
    // A quarter turn, from the right of the centre to the top, so that the wheel has some way to
    // go back.
    moveTo(c + Vec2{0, 1});
    release(c + Vec2{0, 1});
    // The close must come while the wheel is still turning back, so no time is allowed to pass
    // between the release and the close.
    ASSERT_TRUE(dial.resetting());
    zones->CloseAllZoomZones(nullptr, true, true);
    wait(1);
    openCloseUp("SafeDoor");
    ASSERT_TRUE(o->activeInHierarchy());
    EXPECT_FALSE(dial.resetting());
    EXPECT_FALSE(dial.isAnimationActive) << "the back button stays blocked";
    EXPECT_NEAR(shorter(dial.angle(), start), 0, 0.01f);
    press(c + Vec2{1, 0});
    EXPECT_TRUE(dial.held()) << "the reopened wheel refuses a grab";
}

// A wheel's data that could never turn back or never be met is reported at
// load with the object's path; the turn back still ends.
TEST_F(RoomFamilies3RulesTest, ASpeedOrToleranceOfZeroIsReportedAndTheTurnBackStillEnds) {
    struct Case {
        float speed, tolerance;
        const char* line;
    };
    // Each case spoils one value and keeps the other usable, so the expected line can be traced to
    // that value.
    for (const Case c : {Case{0, 8, "turn-back speed"}, Case{2, 0, "tolerance of zero"}}) {
        SCOPED_TRACE(c.line);
        // A new capture for each case, so the first case's lines cannot satisfy the second.
        engine::LogCapture log;
        auto* holder = world().createObject("Room X1");
        holder->setActive(false); // woken with its data set
        auto* o = world().createObject("Wheel", holder);
        auto* dial = o->addComponent<game::HoldTargetDial>();
        dial->wheel = o;
        dial->wheelRestartSpeed = c.speed;
        dial->rotateOffset = c.tolerance;
        dial->winPositions = {{90, false, true}};
        holder->setActive(true);
        step();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.line));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room X1/Wheel"));
        // Moved away from its start, so there is a way back to cover. The reset is then called
        // directly, without a finger, and 600 frames bound the wait for its end.
        setAngle(o, 40);
        dial->ResetGame();
        for (int i = 0; i < 600 && dial->resetting(); ++i) step();
        EXPECT_FALSE(dial->resetting()) << "the turn back never ends";
    }
}

} // namespace
