// The rules of the placed puzzles of the rotation family, each opened in its room.
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/arrowgrid/ArrowGridPlayer.h"
#include "game/puzzles/dial/HoldTargetDialPlayer.h"
#include "game/puzzles/roomG/RoomGPlayer.h"
#include "game/puzzles/rotation/LaserRingsPlayer.h"
#include "game/puzzles/typewriter/TypewriterPlayer.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/rotation/ClockRingsMinigame.h"
#include "game/puzzles/rotation/LaserRingsMinigame.h"
#include "game/puzzles/rotation/WindowRing.h"
#include "game/puzzles/rotation/WindowRingsMinigame.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <utility>
#include <vector>

using namespace room_puzzle_test;

namespace {

// Joins the moves of five players in one fixture, so a test can open puzzles of different kinds;
// turnTo comes from LaserRingsPlayer.
class PlacedRotationRulesTest : public ArrowGridPlayer, public HoldTargetDialPlayer, public LaserRingsPlayer, public RoomGPlayer, public TypewriterPlayer {};

// Opening the clock fires its reaction at once, while its finish condition stays open however far
// the rings are turned. Only the skip at the end completes the puzzle and hides it.
TEST_F(PlacedRotationRulesTest, ClockRingsTurnWithoutEndAndOnlyLookingOrASkipDoesTheClock) {
    const Placed p = placedOf("ClockRingsMinigame");
    engine::GameObject* o = open(p);
    ASSERT_TRUE(o);
    auto& face = *o->getComponent<game::ClockRingsMinigame>();
    EXPECT_EQ(heardCount(p.name + "Opened"), 1) << "looking at the clock does its task";
    game::TaskCondition* finish = conditionFor(p.name);
    ASSERT_TRUE(finish);
    for (const auto& ring : face.krugovi) {
        engine::GameObject* r = ring->gameObject();
        const float before = game::puzzle::zAngle(*r);
        // Three half turns make 540 degrees, a full circle and a half, so a ring that started at
        // 30 has to end at 210. A ring that stopped at some limit on the way would end elsewhere.
        for (int round = 0; round < 3; ++round) turn(xy(r), 0.8f, 90, 180);
        // Half a circle away can come out as 180 or -180, so only the size of the turn is
        // compared.
        EXPECT_NEAR(std::fabs(game::puzzle::shorterTurn(before, game::puzzle::zAngle(*r))), 180, 3) << r->name();
    }
    wait(0.5);
    EXPECT_FALSE(face.solved()) << "turning finished the clock";
    EXPECT_FALSE(finish->completed) << "the rings count as a finish";
    EXPECT_TRUE(o->activeInHierarchy());
    game::MinigameController::instance->Skip();
    wait(0.5);
    EXPECT_TRUE(face.solved());
    EXPECT_FALSE(o->activeInHierarchy()) << "the skipped clock stays shown";
    // The count is still the one from opening: the skip must not fire the same reaction a second
    // time.
    EXPECT_EQ(heardCount(p.name + "Opened"), 1) << "the task is done once";
}

// The colour rings of G5 are a clue: looking at them does their task, a
// ring follows the finger about its centre from where it was grabbed (no
// jump at the press), a full circle turns it a full circle, nothing ever
// finishes them, and a skip does.
TEST_F(PlacedRotationRulesTest, TheColourRingsTurnFreelyAndLookingAtThemDoesTheirTask) {
    engine::GameObject* o = open({"G5", "ColourRings", "ClockRingsMinigame", "RingShelf"});
    ASSERT_TRUE(o);
    EXPECT_EQ(heardCount("ColourRingsOpened"), 1);
    auto& rings = *o->getComponent<game::ClockRingsMinigame>();
    for (const auto& h : rings.krugovi) {
        engine::GameObject* r = h->gameObject();
        const float before = game::puzzle::zAngle(*r);
        press(xy(r) + Vec2{0.9f, 0});
        // At 0.9 from the centre this step is only about 0.06 degrees. A ring that swung round to
        // the finger instead of keeping its grab offset would show up as a far larger turn.
        moveTo(xy(r) + Vec2{0.9f, 0.001f});
        EXPECT_NEAR(std::fabs(game::puzzle::shorterTurn(before, game::puzzle::zAngle(*r))), 0, 0.5f) << "a jump at the grab";
        release(xy(r) + Vec2{0.9f, 0.001f});
        turn(xy(r), 0.9f, 0, 360);
        EXPECT_NEAR(std::fabs(game::puzzle::shorterTurn(before, game::puzzle::zAngle(*r))), 0, 1.0f) << "a full circle";
        // The full circle has brought the ring back to where it began, so this turn can be
        // measured from the same start angle. At 100 degrees, below half a circle, the sign also
        // proves the direction.
        turn(xy(r), 0.9f, 0, 100);
        EXPECT_NEAR(game::puzzle::shorterTurn(before, game::puzzle::zAngle(*r)), 100, 1.5f);
    }
    wait(0.5);
    EXPECT_FALSE(rings.solved());
    game::MinigameController::instance->Skip();
    wait(0.5);
    EXPECT_TRUE(rings.finished()) << "a skip finishes the rings";
}

// Links reach one step only: the first hand takes its linked second hand along, but the second
// hand's own link must not pass the turn on to a further hand.
TEST_F(PlacedRotationRulesTest, TurningAHamsaHandTurnsTheHandsItNamesOnly) {
    engine::GameObject* o = openIn("P3", "HamsaWall", "HamsaHands");
    ASSERT_TRUE(o);
    auto& hands = o->getComponent<game::WindowRingsMinigame>()->krugovi;
    ASSERT_GE(hands.size(), 3u);
    const game::RingLink& link = hands[0]->linkedRings.at(0);
    ASSERT_EQ(link.otherObj.get(), hands[1].get());
    ASSERT_FALSE(hands[1]->linkedRings.empty()) << "the second hand's link is what must not be followed";
    std::vector<float> before;
    // The hands need not start at 0, so each one is compared with its own angle from before the
    // turn.
    for (const auto& h : hands) before.push_back(angleOf(h->gameObject()));
    engine::GameObject* first = hands[0]->gameObject();
    turn(xy(first), 0.6f, before[0] + 90, 30);
    EXPECT_NEAR(shorter(before[0], angleOf(first)), 30, 0.5f);
    // A reversed link turns the second hand by the same 30 degrees the other way.
    EXPECT_NEAR(shorter(before[1], angleOf(hands[1]->gameObject())), link.reversed ? -30 : 30, 0.5f);
    for (size_t k = 2; k < hands.size(); ++k)
        EXPECT_NEAR(shorter(before[k], angleOf(hands[k]->gameObject())), 0, 0.01f) << "hand " << k;
}

// The distance from upright counts on both sides of 0: 11 and 350 are 11 and 10 degrees off and
// finish, while 13 and 347 are both 13 off and do not.
TEST_F(PlacedRotationRulesTest, AnyReleaseFinishesTheHamsaHandsOnceEachIsWithinTwelveDegrees) {
    struct Case {
        float first;
        bool finishes;
    };
    for (const Case c : {Case{11, true}, Case{13, false}, Case{350, true}, Case{347, false}}) {
        SCOPED_TRACE(c.first);
        // A finished case leaves its condition completed, so each case gets a fresh fixture.
        // Tearing down first keeps the pairs balanced, as the test framework has already set up
        // once and will tear down once more at the end.
        TearDown();
        SetUp();
        engine::GameObject* o = openIn("P3", "HamsaWall", "HamsaHands");
        ASSERT_TRUE(o);
        auto& hands = o->getComponent<game::WindowRingsMinigame>()->krugovi;
        // With all the other hands at 0, the angle of the first hand alone decides the case.
        for (const auto& h : hands) setAngle(h->gameObject(), 0);
        setAngle(hands[0]->gameObject(), c.first);
        // No hand is turned by a finger here; the release itself has to make the puzzle test the
        // angles.
        releaseBeside(o);
        wait(0.5);
        EXPECT_EQ(conditionFor("HamsaHands")->completed, c.finishes);
        // The snap to upright and the switched-off colliders belong to the finish, so an
        // unfinished case has nothing more to check.
        if (!c.finishes) continue;
        for (const auto& h : hands) {
            EXPECT_NEAR(shorter(angleOf(h->gameObject()), 0), 0, 1e-3f) << "a solved hand is not upright";
            EXPECT_FALSE(h->gameObject()->getComponent<engine::Collider2D>()->enabled()) << "a solved hand takes presses";
        }
    }
}

// Turns of 4 degrees to either side of 0 light the laser and turns of 6 do not, which places the
// threshold between them. The second half shows that the finish does not wait for the release.
TEST_F(PlacedRotationRulesTest, ALaserLightsWithinItsThresholdAndTheLastLightFinishesWhileHeld) {
    engine::GameObject* o = openIn("R5", "LaserTable", "Lasers");
    ASSERT_TRUE(o);
    auto& lasers = *o->getComponent<game::LaserRingsMinigame>();
    // Lasers with limitAngles cannot be turned, so they are left out. Exactly two must remain: one
    // to try the threshold on and one to give the last light.
    std::vector<game::LaserRing*> free;
    for (const auto& l : lasers.allLasers)
        if (!l->limitAngles) free.push_back(l.get());
    ASSERT_EQ(free.size(), 2u);
    // The first free laser turned to each angle (the other one left out).
    for (const auto& [to, lit] : {std::pair{4.0f, true}, {356.0f, true}, {6.0f, false}, {354.0f, false}}) {
        SCOPED_TRACE(to);
        turnTo(free[0]->gameObject(), to);
        EXPECT_EQ(free[0]->LightOn(), lit);
    }
    EXPECT_FALSE(conditionFor("Lasers")->completed);
    // The loop left this laser dark at 354. It has to be lit again, so that the other free laser
    // is the only one missing.
    turnTo(free[0]->gameObject(), 0);
    // The last one: the finish comes in a hold frame, before the release.
    engine::GameObject* last = free[1]->gameObject();
    const float from = angleOf(last);
    // This is the point at angle from + 90 on a circle of radius 0.6, since cos(a + 90) is -sin(a)
    // and sin(a + 90) is cos(a). With from at 0 the finger lies straight above the centre.
    press(xy(last) + Vec2{-0.6f * std::sin(from / 57.29578f), 0.6f * std::cos(from / 57.29578f)});
    const float way = shorter(from, 0);
    // The way is cut into 20 moves, so 40 degrees go in steps of 2, and the loop stops at the
    // first move that solves the puzzle. The finger is never released, so the finish can only come
    // from a move.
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
TEST_F(PlacedRotationRulesTest, AFingerMovedAlongTheGraduationsTurnsAHandOrALaserByTheirDegrees) {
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
        std::vector<game::WindowRing*> parts;
        // The component found on the opened object tells the two puzzles apart. Their parts are
        // handled alike from here on, as a LaserRing is also a WindowRing.
        if (auto* hands = o->getComponent<game::WindowRingsMinigame>())
            for (const auto& h : hands->krugovi) parts.push_back(h.get());
        else
            for (const auto& l : o->getComponent<game::LaserRingsMinigame>()->allLasers)
                if (!l->limitAngles) parts.push_back(l.get());
        ASSERT_FALSE(parts.empty());
        for (game::WindowRing* part : parts) {
            const std::string name = part->gameObject()->name();
            std::vector<Vec2> marks;
            // Marks are stored every 10 degrees, so index k stands for 10 * k degrees and index 35
            // for 350.
            for (int a = 0; a < 360; a += 10) {
                const engine::GameObject* mark = o->findChild(name + "Tick" + std::to_string(a));
                ASSERT_TRUE(mark) << name << " has no graduation at " << a;
                marks.push_back(xy(mark));
            }
            // Read anew for each part, because turning an earlier hand can already have moved this
            // one through a link.
            const float before = angleOf(part->gameObject());
            // Indices 0 to 3 lead from 0 to 30 degrees, a turn of +30. Indices 0, 35, 34 cross the
            // zero mark backwards to 340, a turn of -20 and not of +340.
            for (const auto& [path, turned] : {std::pair{std::vector<size_t>{0, 1, 2, 3}, 30.0f},
                                               {std::vector<size_t>{0, 35, 34}, -20.0f}}) {
                const float from = angleOf(part->gameObject());
                // The second path starts at the same stored point although the part now stands 30
                // degrees further on, because only the angle the finger covers after the press
                // counts.
                press(marks[path.front()]);
                for (size_t k : path) moveTo(marks[k]);
                release(marks[path.back()]);
                EXPECT_NEAR(shorter(from, angleOf(part->gameObject())), turned, 0.5f) << name;
            }
            // Both paths together leave 30 - 20 = 10 degrees, so neither release may have snapped
            // the part or put it back.
            EXPECT_NEAR(shorter(before, angleOf(part->gameObject())), 10, 0.5f) << name;
        }
    }
}

} // namespace
