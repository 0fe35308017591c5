// Press-to-turn tiles: a press advances a tile and turns it (eased, with its
// block and reaction), presses during a turn are refused, the solve test runs
// after a turn (after the drawn frame for the pipes), symmetrical tiles are
// right on a half turn, shapes change at the end of a turn, a turn cut short
// by the close ends on its state, and unsolvable data is reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/tiles/TurnTile.h"
#include "game/puzzles/tiles/TurningTilesMinigame.h"

#include <cmath>

using namespace lock_test;
using game::TurningTilesMinigame;
using game::TurnTile;

namespace {

// Builds a board by hand under the rig's root. A test first sets the board's options, then adds
// its tiles, then opens the board; addTile already reads stepDegrees, so changing the step later
// would leave tiles at angles that do not match their states.
class TurningTilesTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        // Tiles are named after the size of this list, so emptying it makes the next one Tile0
        // again, the name the data report is checked for.
        tiles.clear();
        board = root->addComponent<TurningTilesMinigame>();
        board->pressReaction = "piecePressDigital";
        board->disableCollidersAtFinish = true;
    }
    TurnTile* addTile(int start, std::vector<int> good, bool symmetrical = false, int pictures = 0) {
        engine::GameObject* o = child("Tile" + std::to_string(tiles.size()), root);
        o->addComponent<engine::BoxCollider2D>();
        // The starting angle has to show the starting state, or the board reports an error on
        // opening. With a step of 90, state 3 starts at 270.
        o->transform().setLocalEulerAngles({0, 0, static_cast<float>(start) * board->stepDegrees});
        TurnTile* t = o->addComponent<TurnTile>();
        t->currentID = start;
        t->goodIDs = std::move(good);
        t->symmetrical = symmetrical;
        for (int p = 0; p < pictures; ++p) {
            engine::GameObject* picture = child("Shape" + std::to_string(p), o);
            // Just the shape of the starting state is visible; with no pictures the tile has its
            // angle alone.
            picture->setActive(p == start);
            t->pictures.emplace_back(picture);
        }
        board->allPieces.emplace_back(t);
        tiles.push_back(t);
        return t;
    }
    // Taps tile k and lets its turn end.
    void turn(size_t k) {
        tap(tiles[k]->gameObject());
        // Twelve frames at 60 a second are 0.2 s, longer than the slowest turn used here, 0.15 s.
        frames(12);
    }
    static float z(const TurnTile* t) { return game::puzzle::zAngle(*t->gameObject()); }
    // Returns the first active shape, or -1 if none is active, as for a tile without pictures.
    static int shown(const TurnTile* t) {
        for (size_t p = 0; p < t->pictures.size(); ++p)
            if (t->pictures[p]->activeSelf()) return static_cast<int>(p);
        return -1;
    }

    TurningTilesMinigame* board = nullptr;
    std::vector<TurnTile*> tiles;
};

TEST_F(TurningTilesTest, FourPressesBringATileBackAndEachFiresTheReaction) {
    addTile(1, {0});
    // This tile is never pressed and stays wrong, so the board must not complete when the first
    // one passes its right state 0 on the third press.
    addTile(3, {0});
    open(board);
    for (int k = 0; k < 4; ++k) {
        const float before = z(tiles[0]);
        turn(0);
        EXPECT_NEAR(game::puzzle::wrap360(before - 90), z(tiles[0]), 0.01f) << "a quarter turn clockwise";
    }
    EXPECT_EQ(tiles[0]->currentID, 1);
    EXPECT_NEAR(z(tiles[0]), 270, 0.01f);
    EXPECT_EQ(count("piecePressDigital"), 4);
    EXPECT_EQ(completed, 0);
}

TEST_F(TurningTilesTest, ATurnEasesFromItsStartAngleAndHoldsTheBackButton) {
    board->easeType = static_cast<int>(engine::Ease::EaseInQuad);
    addTile(0, {1});
    open(board);
    tap(tiles[0]->gameObject());
    EXPECT_NEAR(z(tiles[0]), 0, 0.01f) << "the first frame shows the start angle";
    EXPECT_TRUE(board->isAnimationActive);
    frames(4); // 3/60 s of 0.15 shown: ease-in quad at 1/3 is 1/9 of the turn
    // The angle reads about 350 here; the signed shorter turn makes that -10, a ninth of the 90
    // degree turn.
    EXPECT_NEAR(game::puzzle::shorterTurn(0, z(tiles[0])), -10, 0.5f);
    frames(8);
    EXPECT_NEAR(z(tiles[0]), 270, 0.01f);
    EXPECT_FALSE(board->isAnimationActive);
}

TEST_F(TurningTilesTest, APressDuringATurnIsRefusedWhole) {
    // This tile starts right and the next is one press short, so either refused press, if it were
    // taken, would leave a tile wrong and the board unsolved.
    addTile(0, {0});
    addTile(0, {1});
    open(board);
    tap(tiles[1]->gameObject());
    frames(2);
    tap(tiles[1]->gameObject());
    tap(tiles[0]->gameObject());
    frames(12);
    EXPECT_EQ(tiles[1]->currentID, 1);
    EXPECT_EQ(tiles[0]->currentID, 0);
    EXPECT_EQ(count("piecePressDigital"), 1);
    EXPECT_EQ(completed, 1) << "the one counted press solved it";
}

TEST_F(TurningTilesTest, AHalfTurnIsRightOnlyForASymmetricalTile) {
    for (bool symmetrical : {false, true}) {
        SCOPED_TRACE(symmetrical ? "symmetrical" : "not symmetrical");
        restart();
        addTile(1, {0}, symmetrical);
        open(board);
        // State 2 lies 180 degrees from the right state 0, which counts only when the tile looks
        // the same both ways.
        turn(0); // state 2
        EXPECT_EQ(completed, symmetrical ? 1 : 0);
        EXPECT_EQ(board->solved(), symmetrical);
    }
}

TEST_F(TurningTilesTest, AFinishedBoardTakesNoPressAndItsTilesNoHits) {
    // One press short of right: state 3 steps round to 0.
    addTile(3, {0});
    open(board);
    EXPECT_EQ(completed, 0) << "a board is not tested before a press";
    turn(0);
    ASSERT_EQ(completed, 1);
    EXPECT_FALSE(tiles[0]->gameObject()->getComponent<engine::Collider2D>()->enabled());
    // A press that still counted would move the tile on to state 1.
    turn(0);
    EXPECT_EQ(tiles[0]->currentID, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TurningTilesTest, ThePipesAreTestedAfterTheDrawnFrameWithTheButtonStillHeld) {
    board->stepDegrees = 90;
    board->turnSeconds = 0.1f;
    board->worldAngles = true;
    board->advanceBeforeBlend = true;
    board->testAtEndOfFrame = true;
    board->turnBlock = "PipeRotate";
    // States 0 and 2 are both right, as for a straight pipe; the press takes the tile from 3, at
    // 270 degrees, round to 0.
    addTile(3, {0, 2});
    open(board);
    tap(tiles[0]->gameObject());
    frames(1);
    // One frame is a sixth of the 0.1 s turn, so 15 of the 90 degrees already show.
    EXPECT_NEAR(game::puzzle::shorterTurn(270, z(tiles[0])), 15, 0.5f) << "each frame adds its time first";
    bool heldAtTest = false;
    // The flag has to be sampled inside the completion event, because by the end of the frames
    // below it has been cleared.
    events->completeMinigame.add([&](game::InteractableObject*) { heldAtTest = board->isAnimationActive; });
    frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(heldAtTest) << "the back button is let go only after the test";
    EXPECT_FALSE(board->isAnimationActive);
    EXPECT_NEAR(z(tiles[0]), 0, 0.01f);
}

TEST_F(TurningTilesTest, AShapeChangesAtTheEndOfItsTurnAndTheTurnsAddUp) {
    board->stepDegrees = -45;
    board->turnSeconds = 0.13f;
    // Three shapes at an eighth of a turn each bring the state back to 0 after 135 degrees, so the
    // state alone cannot give the angle and the turns have to be added.
    board->cumulativeTurn = true;
    board->advanceBeforeBlend = true;
    // With no turn block set, the board does not count as animating while the tile turns.
    board->turnBlock.clear();
    addTile(0, {2}, false, 3);
    open(board);
    tap(tiles[0]->gameObject());
    EXPECT_EQ(tiles[0]->currentID, 1) << "the index moves at the press";
    EXPECT_EQ(shown(tiles[0]), 0) << "the shape waits for the end of the turn";
    EXPECT_FALSE(board->isAnimationActive);
    frames(10);
    EXPECT_EQ(shown(tiles[0]), 1);
    EXPECT_NEAR(z(tiles[0]), 315, 0.01f);
    turn(0);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(z(tiles[0]), 270, 0.01f) << "two taps, two eighths, whatever the shapes";
}

TEST_F(TurningTilesTest, ATurnCutShortByTheCloseEndsOnItsStateAndIsTestedOnTheNextOpen) {
    addTile(3, {0});
    open(board);
    tap(tiles[0]->gameObject());
    // Two frames are too few to finish the turn, so the close below interrupts it.
    frames(2);
    root->setActive(false);
    EXPECT_NEAR(z(tiles[0]), 0, 0.01f);
    EXPECT_FALSE(board->isAnimationActive) << "the back button stays held after the close";
    EXPECT_EQ(completed, 0);
    // No further press is made: reopening alone must run the test that the close held back.
    root->setActive(true);
    frames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TurningTilesTest, UnsolvableDataAndAWrongAngleAreReportedWithTheObject) {
    // Each row breaks one rule: there must be a right state, right states must lie within the
    // shapes (0 to 2 for three of them), and the angle must fit the state.
    struct Case { const char* what; std::vector<int> good; int pictures; float angle; const char* line; } cases[] = {
        {"no right state", {}, 0, 0, "goodIDs is empty"},
        {"right states outside the shapes", {3, 4}, 3, 0, "outside its 3 states"},
        {"angle not on the state", {0}, 0, 45, "does not show its state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // Created anew for each case and before the board opens, so it catches this case's report
        // and not an earlier one.
        engine::LogCapture log;
        // Overwrites the angle addTile chose; state 0 belongs at 0 degrees, so 45 is the mismatch.
        addTile(0, c.good, false, c.pictures)->transform().setLocalEulerAngles({0, 0, c.angle});
        open(board);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.line));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Tile0")) << "the object is named";
    }
}

} // namespace
