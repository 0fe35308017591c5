// Lens row: a press steps a lens and turns it the shorter way, presses wait
// while any lens turns, the row finishes at the end of the turn that leaves
// every lens on target, a turn cut short by closing still counts, a skip
// shows the solved picture, and lenses whose angle or target is off are
// reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/lenses/LensRowMinigame.h"

#include <cmath>

using namespace lock_test;
using game::Lens;
using game::LensRowMinigame;

namespace {

class LensRowTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        // restart runs SetUp again on the same fixture, so the pointers into the level just torn
        // down are dropped before new lenses are added.
        lenses.clear();
        row = root->addComponent<LensRowMinigame>();
        row->easeType = 21; // linear
        normal = child("Normal", root);
        solvedPicture = child("Skip", root);
        solvedPicture->setActive(false);
        row->normalObj = normal;
        row->skipObj = solvedPicture;
    }
    // State and angle go together at 60 degrees a state, so start 2 stands at 120. Lenses are
    // added before open, so the row wakes with its list complete, and the returned pointer lets a
    // test spoil a lens before that.
    Lens* addLens(int start, int target) {
        engine::GameObject* o = child("Lens" + std::to_string(lenses.size()), normal);
        o->transform().setLocalEulerAngles({0, 0, 60.0f * static_cast<float>(start)});
        o->addComponent<engine::BoxCollider2D>();
        Lens* l = o->addComponent<Lens>();
        l->currentID = start;
        l->finalID = target;
        row->allLens.emplace_back(l);
        lenses.push_back(l);
        return l;
    }
    static float angle(const Lens* l) {
        const float a = std::fmod(l->transform().localEulerAngles().z, 360.0f);
        // fmod keeps the sign: -60 stays -60 and becomes 300 here, while 420 has already come down
        // to 60.
        return a < 0 ? a + 360 : a;
    }

    LensRowMinigame* row = nullptr;
    engine::GameObject* normal = nullptr;
    engine::GameObject* solvedPicture = nullptr;
    std::vector<Lens*> lenses;
};

TEST_F(LensRowTest, SixPressesBringALensBackAndTheLastStepTurnsForwardTheShortWay) {
    Lens* l = addLens(0, 3);
    // This lens is never pressed and stays off its target, so the row cannot finish when the first
    // lens reaches its own target 3 on the third press.
    addLens(0, 1);
    open(row);
    for (int k = 1; k <= 5; ++k) {
        tap(l->gameObject());
        seconds(0.4);
        EXPECT_NEAR(angle(l), 60.0f * static_cast<float>(k), 0.01f);
    }
    tap(l->gameObject());
    seconds(0.2);
    // Read in mid-turn: a turn back to 0 would run down through 240 and 120 and fail here.
    EXPECT_GT(angle(l), 300.0f) << "from 300 it turns forward to 0, not back";
    seconds(0.2);
    EXPECT_EQ(l->currentID, 0);
    // A tiny negative angle plus 360 rounds to 360 as a float, and the second fmod brings that
    // back to 0.
    EXPECT_NEAR(std::fmod(angle(l), 360.0f), 0.0f, 0.01f);
    EXPECT_EQ(count("LensRotate"), 6);
}

TEST_F(LensRowTest, PressesWaitWhileALensTurnsAndTheRowFinishesAtTheEndOfTheLastTurn) {
    Lens* a = addLens(0, 1);
    Lens* b = addLens(2, 3);
    open(row);
    tap(a->gameObject());
    tap(b->gameObject()); // while a turns
    EXPECT_EQ(b->currentID, 2) << "ignored entirely";
    EXPECT_TRUE(row->isAnimationActive);
    seconds(0.4);
    tap(b->gameObject());
    EXPECT_EQ(completed, 0) << "not at the press";
    seconds(0.4);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(row->isAnimationActive);
}

TEST_F(LensRowTest, ATurnCutShortByClosingEndsOnItsStateAndStillSolves) {
    Lens* a = addLens(0, 1);
    open(row);
    tap(a->gameObject());
    frames(2);
    root->setActive(false);
    // No frame runs between the switch-off and this check, so the switch-off itself has to put the
    // lens on the 60 degrees of state 1.
    EXPECT_NEAR(angle(a), 60.0f, 0.01f);
    EXPECT_FALSE(row->isAnimationActive) << "the back button is not left held";
    root->setActive(true);
    hub->SetMinigame(marker);
    frames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(LensRowTest, ASkipShowsTheSolvedPictureAndBadLensesAreReported) {
    addLens(0, 2);
    open(row);
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(solvedPicture->activeSelf());

    restart();
    engine::LogCapture log;
    addLens(1, 7);
    // addLens has just set 120 degrees for state 2, so the 30 put in its place disagrees with
    // currentID.
    addLens(2, 0)->transform().setLocalEulerAngles({0, 0, 30});
    open(row);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "wants state 7"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "does not show its state 2"));
}

} // namespace
