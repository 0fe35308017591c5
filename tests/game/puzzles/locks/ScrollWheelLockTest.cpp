// The scroll-wheel lock: taps step and queue, drags settle with the flick
// rule and halves to even, wheels wrap, the keypad hint marks and guards
// solved wheels, the lock finishes once (solved or skipped), finish faces that
// cannot show are reported, and the lock's variants behave as configured.
#include "LockRig.h"

#include "game/hints/HintHandController.h"
#include "game/ui/GameplayScreen.h"

#include "game/puzzles/locks/ScrollWheel.h"
#include "game/puzzles/locks/ScrollWheelLock.h"
#include "game/puzzles/locks/WheelScroll.h"
#include "game/puzzles/locks/WheelStepButton.h"

#include <cmath>

using namespace lock_test;
using game::ScrollWheel;
using game::ScrollWheelLock;
using game::WheelScroll;
using game::WheelStepButton;

namespace {

constexpr int kFaces = 10;

// Tests call makeLock with pairs of start and finish face, set options on the lock or its wheels,
// then call openLock. Gestures go to wheelObjects, while wheel(k) reads the state of the same
// wheel. Taps run no frame themselves, so several in a row arrive during one step, and frames()
// then lets the steps play out.
class ScrollWheelLockTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        // addWheel numbers a wheel by the size of this list. Entries left from an earlier lock
        // would shift the numbers and leave wheelObjects[0] on an old object.
        wheelObjects.clear();
    }
    // A wheel of ten faces one unit apart, starting on `face`.
    ScrollWheel* addWheel(int face, int finish) {
        // The number also places the wheel: wheel k stands at x = 2k, so wheel 0 is at the origin
        // and pointer positions equal offsets from it.
        const int k = static_cast<int>(wheelObjects.size());
        engine::GameObject* o = child("Wheel" + std::to_string(k), root, {2.0f * static_cast<float>(k), 0, 0});
        o->addComponent<engine::BoxCollider2D>();
        ScrollWheel* w = o->addComponent<ScrollWheel>();
        w->ID = k;
        w->currentIndex = face;
        w->finishIndex = finish;
        // The face shown sits at endPos and the next one at startPos. Their distance of one unit
        // is the spacing of the faces, which the position checks build on.
        w->startPos = child("Start", o, {0, -1, 0});
        w->endPos = child("End", o, {0, 0, 0});
        // Far from the window and placed under root, not under the wheel, so a parked face is easy
        // to tell from one beside the window.
        w->hidePos = child("Hide", root, {0, 50, 0});
        for (int f = 0; f < kFaces; ++f) w->faces.emplace_back(child("Face" + std::to_string(f), o));
        wheelObjects.push_back(o);
        return w;
    }
    ScrollWheelLock* makeLock(std::vector<std::pair<int, int>> faceAndFinish) {
        lock = root->addComponent<ScrollWheelLock>();
        // Set so that count("pieceRelease") can follow the lock's own reaction apart from the
        // wheels' "keypadClick". Tests of silent or press-time variants clear it again.
        lock->releaseReaction = "pieceRelease";
        for (auto [face, finish] : faceAndFinish) lock->wheels.emplace_back(addWheel(face, finish));
        return lock;
    }
    void openLock() {
        open(lock, static_cast<int>(lock->wheels.size())); // one hint step a wheel
        frames(1); // the wheels start
    }
    ScrollWheel* wheel(size_t k) const { return lock->wheels[k].get(); }
    // The path lists pointer heights, not distances: {-1, -2} moves down one unit and then one
    // more. Ending on the same height twice makes the last change 0, so the release is no flick.
    // Passing releaseAsClick as false marks the gesture as a drag rather than a tap.
    void drag(size_t k, const std::vector<float>& path, bool releaseAsClick = false) {
        press(wheelObjects[k]);
        for (float y : path) hold({0, y});
        release(releaseAsClick);
    }

    ScrollWheelLock* lock = nullptr;
    std::vector<engine::GameObject*> wheelObjects;
};

TEST(WheelScrollTest, NearestFacesRoundHalvesToEvenAndWrap) {
    struct Case { float value; int face; } cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {9.4f, 9}, {9.5f, 0}, {-0.6f, 9},
    };
    // A half goes to the even face, then the result wraps: 2.5 gives 2, 9.5 rounds to 10 and
    // becomes face 0, and -0.6 rounds to -1 and becomes face 9.
    for (const Case& c : cases) EXPECT_EQ(WheelScroll::nearestFace(c.value, kFaces), c.face) << c.value;
    // The wrapped value runs from -0.5 up to but not including 9.5, so face 0 keeps the half face
    // below it: 9.5 becomes -0.5, while 9.25 stays.
    EXPECT_FLOAT_EQ(WheelScroll::wrap(9.5f, kFaces), -0.5f);
    EXPECT_FLOAT_EQ(WheelScroll::wrap(-0.75f, kFaces), 9.25f);
    EXPECT_FLOAT_EQ(WheelScroll::wrap(9.25f, kFaces), 9.25f);
}

TEST_F(ScrollWheelLockTest, TapsStepOneFaceEachAndQueueBehindARunningStep) {
    struct Case { const char* what; int start; int taps; int face; } cases[] = {
        {"one tap", 0, 1, 1},
        {"the first tap starts at the face shown", 7, 1, 8},
        {"four quick taps queue", 2, 4, 6},
        {"past the last face comes face 0", 9, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // The second wheel is never solved, so the lock cannot finish in the middle of a case. The
        // four taps from 2 to 6 do pass wheel 0's own finish face 5.
        makeLock({{c.start, 5}, {0, 9}});
        openLock();
        // Cleared after opening, so that the counts below hold the taps alone.
        reactions.clear();
        game::SoundManager::ClearPlayedSounds();
        for (int t = 0; t < c.taps; ++t) tap(wheelObjects[0]);
        // The first tap starts its step at once and the others wait: four taps leave three queued.
        EXPECT_EQ(wheel(0)->queuedTaps(), c.taps - 1);
        // Five frames are about 0.083 s, just over the 0.08 s of one step, so exactly one face has
        // gone by even with more taps queued.
        frames(5);
        EXPECT_EQ(wheel(0)->currentIndex, (c.start + 1) % kFaces) << "one step takes 0.08 s";
        frames(6 * c.taps);
        EXPECT_EQ(wheel(0)->currentIndex, c.face);
        EXPECT_FLOAT_EQ(wheel(0)->scrollValue(), static_cast<float>(c.face));
        EXPECT_EQ(count("keypadClick"), c.taps);
        EXPECT_EQ(count("pieceRelease"), c.taps);
        EXPECT_EQ(soundsNamed("Coins_Click"), 0) << "the default wheel plays no sound of its own";
        EXPECT_FALSE(wheel(0)->isMoving());
        // the face shown sits in the window, its neighbours beside it
        EXPECT_FLOAT_EQ(wheel(0)->faces[static_cast<size_t>(c.face)]->transform().localPosition().y, 0);
        EXPECT_FLOAT_EQ(wheel(0)->faces[static_cast<size_t>((c.face + 1) % kFaces)]->transform().localPosition().y, -1);
    }
}

TEST_F(ScrollWheelLockTest, DragsSettleOnTheNearestFaceOrOneBeyondAfterAFlick) {
    // A drag of y world units moves the value by -0.8 y; the last hold step's
    // change decides the flick.
    struct Case { const char* what; int start; std::vector<float> path; int face; } cases[] = {
        {"2.5 settles on 2", 0, {-2.0f, -3.125f, -3.125f}, 2},
        {"3.5 settles on 4", 0, {-2.0f, -4.375f, -4.375f}, 4},
        {"rising flick at 2.2 goes on to 3", 0, {-2.0f, -2.75f}, 3},
        {"rising flick at 1.8 stays on 2", 0, {-1.0f, -2.25f}, 2},
        {"falling flick at 1.8 goes on to 1", 3, {0.5f, 1.5f}, 1},
        {"falling flick at 2.2 stays on 2", 3, {0.5f, 1.0f}, 2},
        {"below face 0 comes the last face", 0, {0.5f, 1.25f, 1.25f}, 9},
        {"past the last face comes face 0", 9, {-0.5f, -1.25f, -1.25f}, 0},
        {"inside the tap band nothing moves", 4, {0.05f, -0.05f}, 4},
        {"a long drag wraps more than once", 0, {-5.0f, -10.0f, -15.0f, -15.625f, -15.625f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        makeLock({{c.start, 7}, {0, 9}});
        openLock();
        reactions.clear();
        drag(0, c.path);
        frames(6);
        EXPECT_EQ(wheel(0)->currentIndex, c.face);
        EXPECT_FLOAT_EQ(wheel(0)->scrollValue(), static_cast<float>(c.face));
        // One click reaction for each settled drag, even for the one that stayed inside the tap
        // band and moved nothing.
        EXPECT_EQ(count("keypadClick"), 1);
    }
}

TEST_F(ScrollWheelLockTest, ADragFollowsThePointerWithoutChangingTheShownFaceUntilRelease) {
    makeLock({{0, 7}});
    openLock();
    press(wheelObjects[0]);
    hold({0, -1.0f});
    // One unit down is 0.8 of a face on. Face 1 is then 0.2 short of the window, so it sits at
    // -0.2.
    EXPECT_FLOAT_EQ(wheel(0)->scrollValue(), 0.8f);
    EXPECT_EQ(wheel(0)->currentIndex, 0);
    EXPECT_FLOAT_EQ(wheel(0)->faces[1]->transform().localPosition().y, -0.2f);
    // The value is worked out from the pointer's whole offset since the press, 0.02 * -0.8 =
    // -0.016. Once the drag has left the band, coming back into it does not stop the wheel from
    // following.
    hold({0, 0.02f}); // back inside the band, still following
    EXPECT_NEAR(wheel(0)->scrollValue(), -0.016f, 1e-6);
}

TEST_F(ScrollWheelLockTest, ASettleEndsARunningTapAndItsQueue) {
    makeLock({{0, 7}});
    openLock();
    tap(wheelObjects[0]);
    tap(wheelObjects[0]);
    tap(wheelObjects[0]);
    // Two frames are about 0.033 s, so the press below catches the first step halfway, with two
    // taps still queued.
    frames(2);
    drag(0, {-1.25f, -1.25f}); // from the value at the press, one face on
    EXPECT_EQ(wheel(0)->queuedTaps(), 0);
    // Half a second is far more than the queued steps would need at 0.08 s each, so a surviving
    // queue would show in the face.
    frames(30);
    const float settled = wheel(0)->scrollValue();
    EXPECT_FLOAT_EQ(settled, std::round(settled));
    EXPECT_EQ(wheel(0)->currentIndex, 1) << "the queued taps never ran";
}

TEST_F(ScrollWheelLockTest, APressThatNeverMovesKeepsItsFaceAfterAFlick) {
    makeLock({{3, 7}});
    openLock();
    // 1.5 * 0.8 takes the value from 3 down to 1.8, still falling at the release, so the flick
    // ends on face 1.
    drag(0, {0.5f, 1.5f}); // falling flick to 1
    frames(6);
    ASSERT_EQ(wheel(0)->currentIndex, 1);
    press(wheelObjects[0]);
    // This gesture has no hold step and so no change of its own. The falling change left by the
    // drag before must not count as its flick.
    release(false); // held too long for a click, never moved
    frames(6);
    EXPECT_EQ(wheel(0)->currentIndex, 1);
}

TEST_F(ScrollWheelLockTest, TheLockFinishesOnceWhenEveryWheelShowsItsFace) {
    // Wheel 1 starts on its finish face, so a single step of wheel 0 solves the lock.
    makeLock({{0, 1}, {5, 5}});
    openLock();
    EXPECT_EQ(completed, 0);
    tap(wheelObjects[0]);
    tap(wheelObjects[0]); // queued: must not run once the lock is solved
    // Enough for two steps of five frames, so a queued tap that did run would show as face 2 and a
    // second click.
    frames(20);
    EXPECT_TRUE(lock->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(wheel(0)->currentIndex, 1);
    EXPECT_EQ(count("keypadClick"), 1);
    // later input does nothing
    root->setActive(true);
    reactions.clear();
    tap(wheelObjects[0]);
    frames(10);
    EXPECT_EQ(wheel(0)->currentIndex, 1);
    EXPECT_TRUE(reactions.empty());
    EXPECT_EQ(completed, 1);
}

TEST_F(ScrollWheelLockTest, WheelsThatStartOnTheirFacesFinishOnceOpenAndASkipMovesNoWheel) {
    makeLock({{4, 4}, {2, 2}});
    openLock();
    EXPECT_TRUE(lock->finished());
    EXPECT_EQ(completed, 1);

    restart();
    makeLock({{4, 4}, {2, 2}});
    // Activates the lock without open, which would also make its mini-game current. Solved wheels
    // alone must not finish it in that state.
    controller = lock;
    root->setActive(true); // before its close-up makes it current
    frames(3);
    EXPECT_FALSE(lock->finished());
    hub->SetMinigame(marker);
    frames(1);
    EXPECT_TRUE(lock->finished()) << "it finishes once its mini-game is open";
    EXPECT_EQ(completed, 1);

    restart();
    // Neither wheel shows its finish face. The skip finishes the lock but leaves the wheels at 0
    // and 3, so nothing may read the code off the wheels after a skip.
    makeLock({{0, 4}, {3, 2}});
    openLock();
    hub->Skip();
    EXPECT_TRUE(lock->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(wheel(0)->currentIndex, 0);
    EXPECT_EQ(wheel(1)->currentIndex, 3);
}

TEST_F(ScrollWheelLockTest, TheHintMarksEachWheelAndGuardsTheSolvedOnes) {
    makeLock({{2, 2}, {0, 1}});
    openLock();
    // A wheel that already shows its finish face is marked done as the lock opens, before any hint
    // is shown. The hint therefore starts at slot 1.
    EXPECT_TRUE(marker->keypadSlots[0].done);
    EXPECT_FALSE(marker->keypadSlots[1].done);
    marker->SetKeypadHint(true);
    marker->ShowHint();
    EXPECT_EQ(marker->PointedSlot(), 1);
    // Without the guard these two units would take the value from 2 to 3.6 and turn the wheel away
    // from its finish face.
    drag(0, {-1.0f, -2.0f}); // a solved wheel stays put while the hint plays
    frames(6);
    EXPECT_EQ(wheel(0)->currentIndex, 2);
    EXPECT_FLOAT_EQ(wheel(0)->scrollValue(), 2.0f);
    EXPECT_EQ(count("keypadClick"), 0);
    tap(wheelObjects[1]);
    frames(6);
    EXPECT_TRUE(marker->keypadSlots[1].done);
    EXPECT_EQ(completed, 1);

    restart();
    makeLock({{0, 2}, {0, 1}});
    openLock();
    marker->SetKeypadHint(true);
    marker->ShowHint();
    // Two taps are needed and four are given. Without the hint the queue would run on to face 4;
    // with it, the last two are dropped at face 2.
    for (int t = 0; t < 4; ++t) tap(wheelObjects[0]);
    frames(30);
    EXPECT_EQ(wheel(0)->currentIndex, 2) << "the queue stops at the finish face while the hint plays";
    EXPECT_EQ(marker->PointedSlot(), 1);
}

TEST_F(ScrollWheelLockTest, TheHintHandPointsAtTheWheelToTurnAndFollowsItToTheNext) {
    game::GameplayScreen::tutorialEnabled = true; // hints may show
    auto* hand = add<game::HintHandController>("HintHand");
    makeLock({{0, 1}, {3, 3}, {0, 2}});
    openLock();
    // The hand takes its target from a slot's position, so each slot is given the wheel it stands
    // for.
    for (size_t k = 0; k < wheelObjects.size(); ++k) marker->keypadSlots[k].position = wheelObjects[k];
    marker->SetKeypadHint(true);
    // Reads the target afresh at each call, since the hand changes it as wheels are solved. Null
    // means that the hand points at nothing.
    const auto pointedAt = [&]() -> engine::GameObject* {
        const auto& target = hand->CurrentTarget();
        return target ? target->object.get() : nullptr;
    };
    ASSERT_TRUE(hand->ShowHint(game::ConditionEvent::CompleteMiniGame, {"Lock"}, false, 1));
    EXPECT_EQ(pointedAt(), wheelObjects[0]);
    EXPECT_EQ(hand->CurrentTarget()->event, game::ConditionEvent::CompleteMiniGame);
    EXPECT_EQ(hand->PointerPosition(game::HintHandController::Pointer::World), wheelObjects[0]->transform().position());

    tap(wheelObjects[0]);
    // Eight frames cover the five of one step and leave some for the hand to move on.
    frames(8);
    EXPECT_EQ(pointedAt(), wheelObjects[2]) << "wheel 1 shows its face already: on to wheel 2";
    // Moves the whole lock after the hand has chosen its target. A position stored at that time
    // would now be one unit too low.
    root->transform().setPosition({0, 1, 0}); // the close-up opens higher (a banner up)
    frames(1);
    EXPECT_EQ(hand->PointerPosition(game::HintHandController::Pointer::World), wheelObjects[2]->transform().position())
        << "the hand stays on the wheel wherever it stands";

    hand->StopAndHoldHint(); // a press on the wheel holds the hint
    EXPECT_FALSE(pointedAt());
    hand->AllowHint(); // its release lets it show again
    EXPECT_EQ(pointedAt(), wheelObjects[2]) << "the lock's hint comes back after the press";
    // Wheel 2 goes from 0 to 2 and needs two taps. After the first it shows face 1, so its slot is
    // not done and the hand must stay.
    tap(wheelObjects[2]);
    frames(8);
    EXPECT_EQ(pointedAt(), wheelObjects[2]) << "one face short: the hand stays";
    tap(wheelObjects[2]);
    frames(8);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(hand->CurrentTarget()) << "the code is in: the hand goes";
    EXPECT_FALSE(hand->isHintActive());
}

TEST_F(ScrollWheelLockTest, FinishFacesThatCannotShowAreReportedAtLoad) {
    struct Case { const char* what; std::vector<std::pair<int, int>> wheels; bool distinct; const char* says; } cases[] = {
        {"a face past the last", {{0, 10}}, false, "finish face 10 of 10"},
        {"a negative face", {{0, -1}}, false, "finish face -1 of 10"},
        {"equal faces where they must differ", {{0, 3}, {0, 3}}, true, "repeats finish face 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // Has to exist before the lock opens, because the finish faces are checked at load.
        engine::LogCapture log;
        makeLock(c.wheels);
        // Set before opening for the same reason. Faces run from 0 to 9, so 10 and -1 can never
        // show, while the repeated 3 is wrong only when the faces must differ.
        lock->distinctFaces = c.distinct;
        openLock();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.says));
        EXPECT_FALSE(lock->finished());
        hub->Skip();
        EXPECT_TRUE(lock->finished()) << "a skip still opens it";
    }
}

TEST_F(ScrollWheelLockTest, ThePresetVariantStepsBackSlowlyAndSilently) {
    makeLock({{0, 8}});
    lock->releaseReaction.clear();
    // The options are set between makeLock and openLock, so the wheel starts with them.
    ScrollWheel* w = wheel(0);
    w->tapDirection = -1;
    w->stepSeconds = 0.2f;
    w->tapQueue = false;
    w->clickReaction.clear();
    w->hintGuard = false;
    w->dragThreshold = false;
    openLock();
    tap(wheelObjects[0]);
    // At 0.2 s a step takes about 12 frames: after 11 it is still on its way, after 13 it has
    // arrived. Stepping back from 0 wraps to face 9.
    frames(11);
    EXPECT_NE(w->scrollValue(), 9.0f);
    frames(2);
    EXPECT_EQ(w->currentIndex, 9);
    frames(3);
    tap(wheelObjects[0]);
    frames(4);
    // Four frames into the step from 9 to 8, this tap cuts it short and heads for one face beyond
    // its end: 7. Face 8, the finish face, is never settled on, so the lock stays unfinished and
    // the press further down still scrolls.
    tap(wheelObjects[0]); // a second tap mid-step goes on from where the cut step would end
    frames(20);
    EXPECT_EQ(w->currentIndex, 7);
    EXPECT_FLOAT_EQ(w->scrollValue(), 7.0f);
    // Holds because both the wheel's click reaction and the lock's release reaction were cleared
    // above.
    EXPECT_TRUE(reactions.empty());
    press(wheelObjects[0]);
    // 0.05 * 0.8 = 0.04 of a face. With the drag threshold on, a move this small would lie inside
    // the tap band and do nothing.
    hold({0, -0.05f}); // follows from the first hold step
    EXPECT_NEAR(w->scrollValue(), 7.04f, 1e-5);
}

// The lock's own reactions: after every release, after the releases of
// gestures begun on a wheel, or at each press on a wheel.
TEST_F(ScrollWheelLockTest, TheLockRaisesItsReactionsAtTheGesturesItIsSetFor) {
    // `onWheel` is the expected count after a gesture on the wheel, `offWheels` what a second
    // gesture begun on nothing adds to it.
    struct Case { const char* what; bool onWheels; const char* pressReaction; long onWheel; long offWheels; } cases[] = {
        {"every release", false, "", 1, 1},
        {"releases of gestures on a wheel", true, "", 1, 0},
        {"presses on a wheel", true, "piecePress", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        makeLock({{0, 5}});
        lock->releaseReactionOnWheels = c.onWheels;
        lock->pressReaction = c.pressReaction;
        // With a press reaction set, the release reaction is cleared, so the case watches one
        // reaction and can show that the release adds nothing.
        if (!std::string(c.pressReaction).empty()) lock->releaseReaction.clear();
        const std::string id = std::string(c.pressReaction).empty() ? "pieceRelease" : c.pressReaction;
        openLock();
        press(wheelObjects[0]);
        EXPECT_EQ(count(id), id == "pieceRelease" ? 0 : 1) << "at the press";
        release(true);
        EXPECT_EQ(count(id), c.onWheel);
        // A press on no object: the gesture begins off the wheels, which tells "every release"
        // apart from "releases of gestures on a wheel".
        press(nullptr);
        release(true);
        EXPECT_EQ(count(id) - c.onWheel, c.offWheels) << "a gesture off the wheels";
    }
}

// The finish shows the lock's lights; a vertical lock's wheels show only
// their face each time they are enabled.
TEST_F(ScrollWheelLockTest, TheFinishShowsItsObjectsAndParkedWheelsShowOnlyTheirFace) {
    makeLock({{3, 4}});
    engine::GameObject* light = child("Light", root);
    light->setActive(false);
    lock->finishObjects.emplace_back(light);
    ScrollWheel* w = wheel(0);
    // Set before openLock, because the parking is done when the wheel is enabled.
    w->parkAtEnable = true;
    openLock();
    // Compares world positions: the faces are children of the wheel but hidePos is a child of
    // root, so local positions would not match.
    auto at = [&](int face, engine::GameObject* anchor) {
        const engine::Vec3 d = w->faces[static_cast<size_t>(face)]->transform().position() - anchor->transform().position();
        return std::fabs(d.x) + std::fabs(d.y) < 1e-4f;
    };
    // Without parkAtEnable face 4 would wait at startPos and face 2 on the other side of the
    // window.
    EXPECT_TRUE(at(2, w->hidePos.get()) && at(4, w->hidePos.get())) << "the neighbours are parked";
    EXPECT_TRUE(at(3, w->endPos.get()));
    tap(wheelObjects[0]);
    frames(8);
    EXPECT_TRUE(lock->finished());
    EXPECT_TRUE(light->activeSelf());
}

TEST_F(ScrollWheelLockTest, TheClickSoundVariantPlaysACoinClickPerStep) {
    makeLock({{0, 8}});
    wheel(0)->clickSound = true;
    openLock();
    tap(wheelObjects[0]);
    tap(wheelObjects[0]); // queued: its click sounds when it runs
    EXPECT_EQ(soundsNamed("Coins_Click_"), 1);
    // Lets both steps, five frames each, run out, so the drag starts from face 2. It ends at 2.8,
    // settles on 3 and adds the third click.
    frames(12);
    drag(0, {-1.0f, -1.0f});
    EXPECT_EQ(soundsNamed("Coins_Click_"), 3);
}

// The sideways letter wheel: dragged along x, laid out along x with the next
// face at hidePos, a tap stepping by the side of the wheel it lands on.
TEST_F(ScrollWheelLockTest, TheLetterWheelTurnsBothWaysBySideAndIgnoresVerticalDrags) {
    struct Case { const char* what; std::vector<float> tapsAtX; int face; } cases[] = {
        {"right of the offset steps on", {2.5f}, 4},
        {"exactly at the offset steps back", {2.0f}, 2},
        {"left of the wheel steps back", {-1.0f}, 2},
        {"queued taps go the way of the step that ran", {2.5f, -1.0f, -1.0f}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        makeLock({{3, 9}});
        ScrollWheel* w = wheel(0);
        w->horizontal = true;
        // With the anchors swapped, the next face waits at hidePos and the far faces are parked at
        // startPos. The two are therefore moved: hidePos one unit to the right, startPos 40 up.
        w->swappedAnchors = true;
        w->tapBySide = true;
        w->hidePos->transform().setLocalPosition({1, 0, 0});
        w->startPos->transform().setLocalPosition({0, 40, 0});
        openLock();
        EXPECT_FLOAT_EQ(w->faces[4]->transform().localPosition().x, 1) << "the next face waits at hidePos";
        EXPECT_FLOAT_EQ(w->faces[2]->transform().localPosition().x, -1);
        EXPECT_FLOAT_EQ(w->faces[7]->transform().position().y, 40) << "the others are parked at startPos";
        // The wheel stands at x = 0 and the dividing offset is at 2: 2.5 steps on, while 2.0
        // itself steps back. In the queued case the first tap steps on and both waiting taps
        // follow it, from 3 to 6, although they landed on the left.
        for (float x : c.tapsAtX) {
            press(wheelObjects[0], {x, 0});
            release(true, {x, 0});
        }
        frames(20);
        EXPECT_EQ(w->currentIndex, c.face);
    }
    restart();
    makeLock({{3, 9}});
    wheel(0)->horizontal = true;
    openLock();
    // drag moves the pointer in y at x = 0, so this wheel sees no movement along its own axis.
    drag(0, {-3.0f, -6.0f});
    frames(6);
    EXPECT_EQ(wheel(0)->currentIndex, 3) << "vertical movement does not count";
    press(wheelObjects[0]);
    // 1.25 to the left is one face on. Holding the same point twice makes the last change 0, so
    // the release does not count as a flick.
    hold({-1.25f, 0});
    hold({-1.25f, 0});
    release(false);
    frames(6);
    EXPECT_EQ(wheel(0)->currentIndex, 4) << "a drag to the left raises the value";
}

// The symbol box: arrow keys are taps on their wheel at the pointer, and a
// lock with pairwise different finish faces opens on them.
TEST_F(ScrollWheelLockTest, ArrowKeysTapTheirWheelBySide) {
    makeLock({{3, 4}, {5, 5}});
    lock->distinctFaces = true;
    ScrollWheel* w = wheel(0);
    // tapBySide lets the wheel judge the side, and bySide on the arrow makes it pass on where the
    // pointer is. One arrow can thus turn the wheel both ways.
    w->tapBySide = true;
    engine::GameObject* arrow = child("Arrow", root, {0, -3, 0});
    arrow->addComponent<engine::BoxCollider2D>();
    WheelStepButton* b = arrow->addComponent<WheelStepButton>();
    b->wheel = w;
    b->bySide = true;
    openLock();
    press(arrow, {-1, -3});
    // On the wheel itself these two units would scroll it by 1.6 faces. The face reached below
    // shows that the arrow gave one step and no scroll.
    hold({-1, -1}); // holding an arrow scrolls nothing
    // Released as no click, yet the step still counts. From 3 this goes back to 2, and the two
    // presses at x = 3 then bring it on to 4, the finish face.
    release(false, {-1, -3});
    frames(6);
    EXPECT_EQ(w->currentIndex, 2) << "left of the offset: back";
    press(arrow, {3, -3});
    release(false, {3, -3});
    frames(6);
    press(arrow, {3, -3});
    release(false, {3, -3});
    frames(6);
    EXPECT_EQ(w->currentIndex, 4) << "right of the offset: on";
    EXPECT_TRUE(lock->finished());
}

// The colour box: step buttons beside each wheel; a wheel's own taps go the
// way of the last button used on it.
TEST_F(ScrollWheelLockTest, StepButtonsTurnTheirWheelAndSetTheWayOfItsTaps) {
    struct Case { const char* what; std::vector<const char*> presses; int face; } cases[] = {
        {"a tap on the wheel first steps on", {"wheel"}, 4},
        {"the up button steps back", {"up"}, 2},
        {"after the up button the wheel's tap steps back too", {"up", "wheel"}, 1},
        {"up then down at once ends where it began", {"up", "down"}, 3},
    };
    // Builds a button for wheel 0 of the current lock, so it must be called after makeLock.
    // `pressButton` starts hidden, since the checks read it as the sign of a held button.
    auto addButton = [this](bool up) {
        engine::GameObject* o = child(up ? "Up" : "Down", root, {0, up ? 3.0f : -3.0f, 0});
        o->addComponent<engine::BoxCollider2D>();
        WheelStepButton* b = o->addComponent<WheelStepButton>();
        b->up = up;
        b->wheel = wheel(0);
        b->button = child("Normal", o);
        b->pressButton = child("Pressed", o);
        b->pressButton->setActive(false);
        return o;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        makeLock({{3, 9}});
        std::map<std::string, engine::GameObject*> on{{"wheel", wheelObjects[0]}, {"up", addButton(true)},
                                                      {"down", addButton(false)}};
        openLock();
        for (const char* what : c.presses) {
            press(on.at(what));
            if (std::string(what) != "wheel") {
                EXPECT_TRUE(on.at(what)->getComponent<WheelStepButton>()->pressButton->activeSelf());
                // Clearing the rig's pressed object makes the release miss the button. The pressed
                // look must still go, which is checked after the frames have run.
                pressedOn = nullptr; // slid off: the release lands elsewhere
            }
            release(std::string(what) == "wheel");
        }
        frames(20);
        // After "up" the wheel's own tap steps back as well, from 3 by way of 2 to 1. "up" then
        // "down" runs both steps and returns to 3, so the second press neither replaces the first
        // nor gets lost.
        EXPECT_EQ(wheel(0)->currentIndex, c.face);
        EXPECT_FALSE(on.at("up")->getComponent<WheelStepButton>()->pressButton->activeSelf());
        EXPECT_EQ(count("keypadClick"), static_cast<long>(c.presses.size()));
    }
    restart();
    makeLock({{3, 3}, {0, 1}});
    engine::GameObject* up = addButton(true);
    openLock();
    marker->SetKeypadHint(true);
    marker->ShowHint();
    // Wheel 0 is solved and guarded by the hint. The button still takes its pressed look, but the
    // step must not reach the wheel.
    press(up);
    EXPECT_TRUE(up->getComponent<WheelStepButton>()->pressButton->activeSelf());
    release(true);
    frames(10);
    EXPECT_EQ(wheel(0)->currentIndex, 3) << "a solved wheel stays put during the hint";
    EXPECT_EQ(marker->PointedSlot(), 1);
}

} // namespace
