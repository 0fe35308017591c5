// The rules of the placed puzzles of the roomI family, each opened in its room.
#include "game/puzzles/roomH/RoomHPlayer.h"
#include "game/puzzles/roomI/RoomIPlayer.h"
#include "game/puzzles/roomJ/RoomJPlayer.h"
#include "game/puzzles/turning/TurningDialsPlayer.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/roomH/Room_H5_FuseBoxMinigame.h"
#include "game/puzzles/roomI/Room_I2_TherapyDeviceMinigame.h"
#include "game/puzzles/roomI/Room_I3_BoceMinigame.h"
#include "game/puzzles/roomI/Room_I3_BoxMinigame.h"
#include "game/puzzles/roomI/Room_I5_RemoteMinigame.h"
#include "game/puzzles/roomI/Room_I5_RingTowerMinigame.h"
#include "game/puzzles/turning/TurningDialsMinigame.h"
#include "game/room/input/NewInputController.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace room_puzzle_test;

namespace {

using Tip = game::Room_I3_Boca::Tip;

// Inherits several players so that a test can use their helpers, such as bocaOf, next to the
// shared input and waiting calls.
class PlacedRoomIRulesTest : public RoomHPlayer, public RoomIPlayer, public RoomJPlayer, public TurningDialsPlayer {};

// The tower restacks the receiving peg 0.1 s after the hand-over, 0.65 apart.
TEST_F(PlacedRoomIRulesTest, TheReceivingPegRestacksItsRingsAfterTheHandOver) {
    engine::GameObject* o = openIn("I5", "RingTower");
    ASSERT_TRUE(o);
    auto& tower = *o->getComponent<game::Room_I5_RingTowerMinigame>();
    game::Room_I5_TowerPeg* from = nullptr;
    game::Room_I5_TowerPeg* onto = nullptr;
    // The pegs are found by what they hold, not by their place in the list: one has ring 6 on top,
    // the other holds five rings.
    for (const auto& h : tower.allPieces) {
        if (h->maxElementId() == 6) from = h.get();
        if (h->Rings().size() == 5) onto = h.get();
    }
    ASSERT_TRUE(from && onto);
    // The peg is gripped one unit above its origin, and the drop point is moved by the same
    // amount, so its origin lands on the other peg's origin.
    const Vec2 grip = xy(from->gameObject()) + Vec2{0, 1};
    drag(grip, grip + (xy(onto->gameObject()) - xy(from->gameObject())));
    // The rings change owner at the drop itself; only their positions wait for the restack.
    EXPECT_TRUE(from->Rings().empty());
    ASSERT_EQ(onto->Rings().size(), 6u);
    wait(0.2);
    // An ASSERT, because the loop below indexes six rings and must not run on a shorter list.
    ASSERT_EQ(onto->currentRings.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(onto->currentRings[k]->number, static_cast<int>(k) + 1);
        // Heights count up from the bottom ring at 0, so ring 6, with k at 5, lies at 3.25.
        EXPECT_NEAR(onto->currentRings[k]->transform().localPosition().y, 0.65f * static_cast<float>(k), 1e-4);
    }
}

TEST_F(PlacedRoomIRulesTest, TheRemoteStopsAtItsLimits) {
    engine::GameObject* o = openIn("I5", "Remote");
    ASSERT_TRUE(o);
    auto& remote = *o->getComponent<game::Room_I5_RemoteMinigame>();
    // More taps than the way to the limit needs, so the surplus ones test that the number stays
    // there.
    for (int k = 0; k < 20; ++k) tap(remote.decreaseNum.get());
    EXPECT_EQ(remote.currentNum, remote.minNum);
    for (int k = 0; k < 20; ++k) tap(remote.increaseNum.get());
    EXPECT_EQ(remote.currentNum, remote.maxNum);
    // Each press sets this block and its release has to lift it, otherwise the next tap would be
    // ignored.
    EXPECT_FALSE(remote.isAnimationActive) << "a release left the press block held";
}

// The needle turns a tenth of the knob's turn the short way, within its stops.
TEST_F(PlacedRoomIRulesTest, TheTherapyNeedleFollowsTheKnobAtATenth) {
    engine::GameObject* o = openIn("I2", "TherapyDevice");
    ASSERT_TRUE(o);
    game::Room_I2_TherapyKnob& knob = *o->getComponent<game::Room_I2_TherapyDeviceMinigame>()->donjiPrekidac;
    const Vec2 c = xy(knob.PrekidacDolePivot.get());
    // The last argument is the amount turned, so a full turn of 360 moves the needle by 36.
    turn(c, 0.7f, 0, 360);
    EXPECT_NEAR(knob.limitedAngle2, 36, 0.01);
    // The steps add up: a tenth of -2 takes the needle from 36 to 35.8. Read as 358 forward it
    // would have gained 35.8 instead.
    turn(c, 0.7f, 0, -2); // across the knob's 0: two degrees back, not 358 on
    EXPECT_NEAR(knob.limitedAngle2, 35.8, 0.01);
    // The knob now stands at 358, where the finger takes hold. Two full turns would add 72 to the
    // needle, which carries it past its upper stop.
    turn(c, 0.7f, 358, 720);
    EXPECT_FLOAT_EQ(knob.limitedAngle2, knob.maxKazaljkaAngle);
    // Mapped spreads the needle's range over a full circle. A needle at 10 stands 7/12 of the way
    // between its stops, and 7/12 of 360 is 210.
    EXPECT_FLOAT_EQ(knob.Mapped(10), 210);
}

// Broken data is reported with the room and the object, and the puzzle waits for a skip.
TEST_F(PlacedRoomIRulesTest, DataThatCannotBeSolvedIsReportedWithItsObject) {
    engine::LogCapture log;
    // The reports name an object by its path, so this root supplies the room part in front of each
    // puzzle's name.
    auto* root = world().createObject("Room Test");
    auto* safe = world().createObject("Safe", root)->addComponent<game::TurningDialsMinigame>();
    auto* dial = world().createObject("Dial", root)->addComponent<game::TurningDial>();
    dial->finalID = 9;
    safe->allPieces = {dial};
    // awake is where the data is examined, so the pieces are assigned before it is called by hand.
    // The same order holds for the puzzles below.
    safe->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room Test/Safe"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "wants state 9 of 8"));

    auto* remote = world().createObject("Remote", root)->addComponent<game::Room_I5_RemoteMinigame>();
    remote->wantedNum = 40;
    remote->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room Test/Remote"));

    auto* tower = world().createObject("Tower", root)->addComponent<game::Room_I5_RingTowerMinigame>();
    tower->tempRingHolder = world().createObject("Holder", root);
    // Two pegs without any rings, which gives the count of 0 in the expected message.
    tower->allPieces = {world().createObject("Peg0", root)->addComponent<game::Room_I5_TowerPeg>(),
                        world().createObject("Peg1", root)->addComponent<game::Room_I5_TowerPeg>()};
    tower->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "0 rings, 7 are needed"));

    // This one gets no terminals at all before it wakes.
    auto* fuses = world().createObject("Fuses", root)->addComponent<game::Room_H5_FuseBoxMinigame>();
    fuses->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room Test/Fuses"));
}

// The edges of the bottles' move table.
TEST(RoomI3BottleMovesTest, OnlyTheMovesOfTheTableChangeLitres) {
    using M = game::Room_I3_BoceMinigame;
    // One row is a drop of the held bottle on a target, with the litres of both before and after
    // it. A targetAfter of -1 belongs to the tap, which has no fill of its own. A row with -2
    // expects no move, so its reaction and poured are not looked at.
    const struct {
        Tip held;
        int heldLitres;
        Tip target;
        int targetLitres;
        int heldAfter, targetAfter; // -2: no move
        const char* reaction;
        bool poured;
    } cases[] = {
        {Tip::cetiri, 3, Tip::Slavina, 0, 4, -1, "cetirislavina", true},
        {Tip::cetiri, 4, Tip::Slavina, 0, -2, -2, "", false}, // already full
        {Tip::pet, 4, Tip::Slavina, 0, 5, -1, "", false},     // topped up silently
        {Tip::cetiri, 4, Tip::pet, 4, 3, 5, "cetiripetpuna", true},
        {Tip::cetiri, 4, Tip::pet, 1, -2, -2, "", false},     // not empty, not 4
        {Tip::cetiri, 3, Tip::sedam, 4, 0, 7, "trisedamcetiri", true},
        {Tip::pet, 5, Tip::sedam, 3, -2, -2, "", false},
        {Tip::sedam, 7, Tip::Slavina, 0, -2, -2, "", false},  // the big bottle is never held
    };
    for (const auto& c : cases) {
        // The trace prints the kinds as numbers, so a failing row can be told from the others.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.held)) + " with " + std::to_string(c.heldLitres) + " onto " +
                     std::to_string(static_cast<int>(c.target)) + " with " + std::to_string(c.targetLitres));
        // The lookup needs only kinds and litres, no opened puzzle. Take 4 litres onto a 5-litre
        // bottle holding 4: there is room for one, so 3 stay in the hand and the target has 5.
        const M::Move* m = M::MoveFor(c.held, c.heldLitres, c.target, c.targetLitres);
        if (c.heldAfter == -2) {
            EXPECT_EQ(m, nullptr);
            // There is no move to read from, so the row ends here.
            continue;
        }
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->heldAfter, c.heldAfter);
        EXPECT_EQ(m->targetAfter, c.targetAfter);
        // Compares the text, not the pointers. A silent move has an empty string here, not null.
        EXPECT_STREQ(m->reaction, c.reaction);
        EXPECT_EQ(m->poured, c.poured);
    }
}

// A pour locks all input for 1.8 s, shows the new fill pictures only when
// it ends and judges the big bottle at 2 s; a silent top-up does none of it.
TEST_F(PlacedRoomIRulesTest, APourLocksInputAndShowsItsFillAfterTheAnimation) {
    engine::GameObject* o = openIn("I3", "Bottles");
    ASSERT_TRUE(o);
    // The local name tap hides the tap() helper in this test, so input goes through drag, press
    // and release.
    game::Room_I3_Boca &four = PlacedRoomIRulesTest::bocaOf(o, Tip::cetiri),
                       &five = PlacedRoomIRulesTest::bocaOf(o, Tip::pet), &tap = PlacedRoomIRulesTest::bocaOf(o, Tip::Slavina);
    drag(xy(four.gameObject()), xy(tap.gameObject()));
    // The litres change at the drop, ahead of the picture, so code that reads them during the pour
    // already sees the new value.
    EXPECT_EQ(four.trenutnoLitara, 4);
    EXPECT_EQ(heardCount("cetirislavina"), 1);
    // Pictures are indexed from 0, so the one for 4 litres is at 3.
    EXPECT_FALSE(four.tecnost.at(3)->activeSelf()) << "the fill shows before the pour ends";
    // The bottle's own sprite is off for as long as the pour lasts and comes back together with
    // the fill.
    EXPECT_FALSE(four.gameObject()->getComponentInChildren<engine::SpriteRenderer>()->enabled())
        << "the poured bottle stays in sight";
    const Vec2 home = xy(five.gameObject());
    EXPECT_FALSE(game::NewInputController::inputEnabled) << "input is taken during the pour";
    // 1.7 s is just short of the 1.8 s lock; the 0.2 s that follow make 1.9 s and cross it.
    wait(1.7);
    EXPECT_FALSE(four.tecnost.at(3)->activeSelf());
    wait(0.2);
    EXPECT_TRUE(game::NewInputController::inputEnabled);
    EXPECT_TRUE(four.tecnost.at(3)->activeSelf());
    EXPECT_TRUE(four.gameObject()->getComponentInChildren<engine::SpriteRenderer>()->enabled());

    // 4 into the empty 5, fill again, then the full 4 onto the 4 in the 5: 3 left
    drag(xy(four.gameObject()), home);
    // Waits past the judgement at 2 s, so each pour is over before the next drag begins.
    wait(2.1);
    drag(xy(four.gameObject()), xy(tap.gameObject()));
    wait(2.1);
    // The 5 already holds 4 and takes one litre more, which leaves 3 of the 4 in the held bottle.
    drag(xy(four.gameObject()), home);
    wait(2.1);
    ASSERT_EQ(five.trenutnoLitara, 5);
    ASSERT_EQ(four.trenutnoLitara, 3);
    // the reset button empties everything at once, with no pour
    game::Room_I3_Boca& reset = PlacedRoomIRulesTest::bocaOf(o, Tip::Reset);
    auto& bottles = *o->getComponent<game::Room_I3_BoceMinigame>();
    // Press and release are separate steps here because the pressed picture shows only between
    // them.
    press(xy(reset.gameObject()));
    EXPECT_TRUE(bottles.resetPress->activeSelf());
    release(xy(reset.gameObject()));
    EXPECT_FALSE(bottles.resetPress->activeSelf());
    for (const auto& h : bottles.sveBoce) EXPECT_EQ(h->trenutnoLitara, 0);
    for (const auto& picture : five.tecnost) EXPECT_FALSE(picture->activeSelf());
    // Checked without any wait: a reset must not take the input lock that a pour takes.
    EXPECT_FALSE(bottles.isAnimationActive);
}

// The solving pour's check comes 2 s later; a skip in between finishes the
// puzzle once, and the delayed check does not tell the hub again.
TEST_F(PlacedRoomIRulesTest, ASkipBeforeTheDelayedCheckFinishesTheBottlesOnce) {
    engine::GameObject* o = openIn("I3", "Bottles");
    ASSERT_TRUE(o);
    auto& bottles = *o->getComponent<game::Room_I3_BoceMinigame>();
    game::Room_I3_Boca &four = PlacedRoomIRulesTest::bocaOf(o, Tip::cetiri), &seven = PlacedRoomIRulesTest::bocaOf(o, Tip::sedam);
    // Setting the litres directly replaces the earlier pours: 4 poured onto 3 gives the 7 that
    // solve the puzzle.
    four.trenutnoLitara = 4;
    seven.trenutnoLitara = 3;
    drag(xy(four.gameObject()), xy(seven.gameObject()));
    EXPECT_EQ(seven.trenutnoLitara, 7);
    // One second lies inside the 1.8 s pour, so the bottle already counts 7 while the puzzle is
    // still unsolved.
    wait(1.0);
    EXPECT_FALSE(bottles.solved()) << "judged before the pour ended";
    game::MinigameController::instance->Skip();
    // Brings the time since the drop to 3 s, past the delayed check at 2 s, which would tell the
    // hub a second time if it ignored the skip.
    wait(2.0);
    EXPECT_EQ(heardCount("BottlesOpened"), 1);
}

// A bottle is dragged within the box about the puzzle, in world space.
TEST_F(PlacedRoomIRulesTest, ADraggedBottleStaysInTheBoxAboutThePuzzle) {
    engine::GameObject* o = openIn("I3", "Bottles");
    ASSERT_TRUE(o);
    game::Room_I3_Boca& four = PlacedRoomIRulesTest::bocaOf(o, Tip::cetiri);
    const Vec2 home = xy(four.gameObject()), centre = xy(o);
    press(home);
    // Far outside the box on both axes, so each coordinate is clamped by itself: 6 to the right of
    // the puzzle's centre and 5 below it.
    moveTo(home + Vec2{30, -30});
    EXPECT_NEAR(xy(four.gameObject()).x, centre.x + 6, 1e-3);
    EXPECT_NEAR(xy(four.gameObject()).y, centre.y - 5, 1e-3);
    release(home + Vec2{30, -30});
    // The release is over no target, so the bottle returns to exactly where it was picked up.
    EXPECT_EQ(xy(four.gameObject()), home);
}

TEST_F(PlacedRoomIRulesTest, BottlesThatCannotMakeSevenLitresAreReported) {
    engine::LogCapture log;
    auto* root = world().createObject("Room Test");
    // Builds a bottle with a kind and nothing else; the missing fill pictures lead to the last of
    // the three reports expected below.
    auto make = [&](const char* name, Tip tip) {
        auto* b = world().createObject(name, root)->addComponent<game::Room_I3_Boca>();
        b->tip = tip;
        return b;
    };
    auto* bottles = world().createObject("Bottles", root)->addComponent<game::Room_I3_BoceMinigame>();
    game::Room_I3_Boca* seven = make("Seven", Tip::sedam);
    bottles->sveBoce = {make("Five", Tip::pet), seven, make("Tap", Tip::Slavina)}; // no 4-litre bottle
    // The judged bottle is set and is in the list, so the missing partner is what leaves it
    // without a way to 7 litres.
    bottles->finalnaBoca = seven;
    bottles->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room Test/Bottles"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no moves bring the judged bottle to 7 litres"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "fill pictures")) << "bottles without pictures pass";
}

// A tap takes 1 s and the next is taken 0.2 s after; the puzzle finishes
// between the two, not at the solving tap; the front piece tapped again
// keeps the row.
TEST_F(PlacedRoomIRulesTest, TheBoxFinishesAsTheSolvingMoveEnds) {
    engine::GameObject* o = openIn("I3", "SortingBox");
    ASSERT_TRUE(o);
    auto& box = *o->getComponent<game::Room_I3_BoxMinigame>();
    // A copy, not a reference, so it keeps the old order to compare with after the tap.
    const auto before = box.row();
    tap(before.front()->gameObject());
    // 1.3 s covers the 1 s move and the 0.2 s before the next tap is taken.
    wait(1.3);
    EXPECT_EQ(box.row(), before) << "the front piece tapped changed the row";
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(before[k]->currentID, static_cast<int>(k));

    // Indexed by the place each piece is wanted at; at() throws if a finalID lies beyond the
    // number of pieces.
    std::vector<game::Room_I3_BoxPiece*> byWanted(box.allObjects.size());
    for (const auto& h : box.allObjects) byWanted.at(static_cast<size_t>(h->finalID)) = h.get();
    // Each tap brings a piece to the front, so the pieces are tapped from the last wanted to the
    // first. The loop stops after index 1: with four pieces it taps 3, 2 and 1, and 0 is left for
    // the timed tap below.
    for (size_t k = byWanted.size(); k-- > 1;) {
        tap(byWanted[k]->gameObject());
        wait(1.3);
    }
    tap(byWanted[0]->gameObject());
    EXPECT_TRUE(box.isAnimationActive);
    // Still inside the 1 s move. The next wait reaches 1.2 s, by which time the puzzle must have
    // finished.
    wait(0.9);
    EXPECT_FALSE(box.solved()) << "finished before the move ended";
    wait(0.3);
    EXPECT_TRUE(box.solved());
}

// Shutting the close-up mid-move ends the move in its final order, and the box takes taps again.
TEST_F(PlacedRoomIRulesTest, TheBoxShutMidMoveEndsTheMove) {
    engine::GameObject* o = openIn("I3", "SortingBox");
    ASSERT_TRUE(o);
    auto& box = *o->getComponent<game::Room_I3_BoxMinigame>();
    // Refers to the piece itself, not to its slot, so it stays the same piece after the row is
    // reordered.
    game::Room_I3_BoxPiece& last = *box.row().back();
    tap(last.gameObject());
    wait(0.3);
    // Only 0.3 s of the move have run, so the piece is between places when its object is switched
    // off. No more frames will carry it on, and the end state has to be set at once.
    o->setActive(false);
    EXPECT_EQ(box.row().front().get(), &last);
    EXPECT_EQ(last.currentID, 0);
    EXPECT_TRUE(PlacedRoomIRulesTest::near(xy(last.gameObject()), box.pozicije.at(0)->transform().position()));
    // The scale must be back at 1 as well, or the piece would keep its mid-move size when the box
    // is opened again.
    EXPECT_EQ(last.transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(box.isAnimationActive);
    o->setActive(true);
    // One frame after reopening is enough; the box does not wait out the rest of the broken-off
    // move.
    step();
    EXPECT_TRUE(box.canClick());
}

} // namespace
