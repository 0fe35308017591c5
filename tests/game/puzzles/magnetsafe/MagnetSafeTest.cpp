// The placed magnet safe of Room R5: its rays, its stages and its magnet.
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/magnetsafe/MagnetSafePlayer.h"
#include "game/puzzles/mirrors/PigPenPlayer.h"

#include "game/puzzles/magnetsafe/Room_R5_SafeController.h"
#include <functional>

using namespace room_puzzle_test;

namespace {

using Room_R5_SafeController = game::Room_R5_SafeController;


// --- magnet safe ----------------------------------------------------------------------------------

class MagnetSafeTest : public MagnetSafePlayer, public PigPenPlayer {
protected:
    void SetUp() override {
        MagnetSafePlayer::SetUp();
        engine::GameObject* o = open({"R5", "MagnetSafe", "Room_R5_SafeController", "WallSafe"});
        ASSERT_TRUE(o);
        safe = o->getComponent<Room_R5_SafeController>();
        ASSERT_TRUE(safe->magnet);
    }
    Room_R5_SafeController* safe = nullptr;
};

// One frame without every ray hitting starts the second again.
TEST_F(MagnetSafeTest, EveryRayMustHitForAWholeSecondWithoutABreak) {
    const Vec2 target = findPiece(*safe, 0);
    dragMagnet(*safe, target);
    wait(0.8);
    EXPECT_EQ(safe->currentFindPiece, 0);
    press(target);
    moveTo({target.x + 2.5f, target.y});
    moveTo(target);
    release(target);
    wait(0.6);
    EXPECT_EQ(safe->currentFindPiece, 0) << "the time before the break counted";
    wait(0.6);
    EXPECT_EQ(safe->currentFindPiece, 1);
    EXPECT_TRUE(safe->findPiecesLights[0]->activeSelf());
    EXPECT_FALSE(safe->findPieces[0]->activeSelf());
    EXPECT_TRUE(safe->findPieces[1]->activeSelf()) << "the next stage's find piece";
}

// The run's time is kept across a stage: when the next find piece lies under
// the rays too, its stage lights on the very next frame.
TEST_F(MagnetSafeTest, TheNextStageLightsAtOnceWhenTheRaysStillHit) {
    safe->findPieces[1]->transform().setPosition(safe->findPieces[0]->transform().position());
    dragMagnet(*safe, findPiece(*safe, 0));
    for (int i = 0; i < 90 && safe->currentFindPiece == 0; ++i) step();
    ASSERT_EQ(safe->currentFindPiece, 1);
    step();
    EXPECT_EQ(safe->currentFindPiece, 2);
}

// With the rays seeing the magnet itself every ray hits wherever it stands,
// except when it lies on a needle: that needle breaks the run.
TEST_F(MagnetSafeTest, AMagnetOnANeedleBreaksTheRun) {
    safe->rotateRayMask |= 1u << static_cast<unsigned>(safe->magnet->gameObject()->layer());
    const Vec3 needle = safe->rotatePieces[1]->transform().position();
    safe->magnet->transform().setPosition(needle);
    wait(1.5);
    EXPECT_EQ(safe->allHitTimer, 0.0f);
    EXPECT_FALSE(safe->rotatePieceLights[1]->activeSelf());
    EXPECT_TRUE(safe->rotatePieceLights[0]->activeSelf()) << "the other needles' rays see the magnet";
    EXPECT_EQ(safe->currentFindPiece, 0);
    safe->magnet->transform().setPosition({needle.x, needle.y + 0.5f, needle.z});
    wait(1.2);
    // off the needle every ray hits, and with the run's time kept each later stage follows a frame on
    EXPECT_EQ(safe->currentFindPiece, static_cast<int>(safe->findPieces.size()));
    EXPECT_TRUE(safe->solved());
}

// The magnet goes at most xValue (yValue) from the safe's centre; the
// needles point at it wherever it is.
TEST_F(MagnetSafeTest, TheMagnetStaysInsideItsDragArea) {
    const Vec3 c = safe->transform().position();
    struct Case {
        Vec2 push;
        Vec2 expected; // in xValue, yValue
    } cases[] = {{{20, 0}, {1, 0}}, {{0, -20}, {0, -1}}, {{-20, 0}, {-1, 0}}, {{20, 20}, {1, 1}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.push.x << "," << k.push.y);
        safe->magnet->transform().setPosition({c.x, c.y, safe->magnet->transform().position().z});
        step();
        drag({c.x, c.y}, {c.x + k.push.x, c.y + k.push.y});
        const Vec3 at = safe->magnet->transform().position();
        if (k.expected.x != 0) {
            EXPECT_NEAR(at.x, c.x + k.expected.x * safe->xValue, 1e-3);
        }
        if (k.expected.y != 0) {
            EXPECT_NEAR(at.y, c.y + k.expected.y * safe->yValue, 1e-3);
        }
        EXPECT_FALSE(safe->isAnimationActive) << "the release did not free the back button";
        step();
        const Vec3 needle = safe->rotatePieces[0]->transform().position();
        const float bearing = std::atan2(at.y - needle.y, at.x - needle.x) * game::puzzle::kDegreesPerRadian;
        EXPECT_NEAR(game::puzzle::shorterTurn(game::puzzle::zAngle(*safe->rotatePieces[0]), bearing), 0, 0.05);
    }
}

TEST_F(MagnetSafeTest, AHeldMagnetHoldsTheBackButtonUntilReleased) {
    const Vec2 at = xy(safe->magnet->gameObject());
    press(at);
    EXPECT_TRUE(safe->isAnimationActive);
    EXPECT_TRUE(safe->held());
    release(at);
    EXPECT_FALSE(safe->isAnimationActive);
    press({at.x - 0.9f, at.y + 2.8f}); // on the safe's face, no piece there
    EXPECT_FALSE(safe->held());
    EXPECT_FALSE(safe->isAnimationActive);
}

} // namespace
