// The jigsaw through the input hub on the fake clock: snapping a joint and
// merging groups, a drag handed to a group's main piece, turning by taps,
// joints tested on release, the drag area, drawing order, the ten-frame
// glide to the finished picture with its one finish, a puzzle without
// joints and the skip.
#include "MechanicsTestUtil.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/room/mechanics/PuzzleClassicController.h"

using namespace mechanics_test;
using game::PuzzleClassicController;
using game::PuzzleClassicPart;

namespace {

// A picture "Picture" of pieces two units wide, finished in a row from
// x = -2 on; joint i closes when piece i + 1's pivot lies two units right of
// piece i's.
class JigsawTest : public MinigameRoomFixture {
protected:
    // joints must be less than the number of pieces, since joint j indexes piece j + 1. All
    // settings are made before the first step, which lets the components start with them, and the
    // closing take() drops whatever that logged.
    void build(std::vector<Vec3> places, int joints, int rotateOnClickAngle = 0, bool onRelease = false) {
        root = minigameRoot("Picture", "picture done");
        puzzle = root->addComponent<PuzzleClassicController>();
        puzzle->rotateOnClickAngle = rotateOnClickAngle;
        puzzle->connectOnRelese = onRelease;
        for (size_t i = 0; i < places.size(); ++i) {
            auto* go = world().createObject("Piece" + std::to_string(i), root);
            go->transform().setLocalPosition(places[i]);
            go->addComponent<engine::BoxCollider2D>()->setSize({2, 2});
            go->addComponent<engine::SpriteRenderer>()->sortingOrder = static_cast<int>(i);
            auto* part = go->addComponent<PuzzleClassicPart>();
            part->finalLocalPosition = {-2.0f + 2.0f * static_cast<float>(i), 0, 0};
            pieces.push_back(part);
        }
        for (int j = 0; j < joints; ++j) {
            auto* connector = world().createObject("Connector", pieces[static_cast<size_t>(j)]->gameObject());
            // As a child of the left piece the connector moves and turns with it, so it marks
            // where the right piece's pivot belongs at any angle.
            connector->transform().setLocalPosition({2, 0, 0});
            puzzle->allConnections.push_back({pieces[static_cast<size_t>(j)]->gameObject(),
                                              pieces[static_cast<size_t>(j) + 1]->gameObject(), connector, false});
        }
        step();
        take();
    }
    engine::GameObject* piece(size_t i) const { return pieces[i]->gameObject(); }
    Vec2 at(size_t i) const {
        const Vec3 p = piece(i)->transform().position();
        return {p.x, p.y};
    }
    int order(size_t i) const { return piece(i)->getComponent<engine::SpriteRenderer>()->sortingOrder; }
    // A hold update, then frames.
    void holdAt(Vec2 to, int frames = 0) {
        // Goes straight to the hub and lets no time pass by default, so several drag updates can
        // fall within one frame and a glide can be counted from its first.
        hub->Holding(screen(to));
        step(frames);
    }

    engine::GameObject* root = nullptr;
    PuzzleClassicController* puzzle = nullptr;
    std::vector<PuzzleClassicPart*> pieces;
};

TEST_F(JigsawTest, AJointSnapsTheOtherPieceOnAndTheDoneGroupGlidesHomeInTenFrames) {
    build({{-5, 2, 0}, {3, -2, 0}}, 1);
    press({-5, 2});
    EXPECT_EQ(take(), Log{"pressPiece/Normal"});
    EXPECT_TRUE(puzzle->isAnimationActive) << "the press blocks";
    // The connector is now at (2, 0), a gap of (1, -2) from the other piece at (3, -2).
    holdAt({0, 0});
    expectXY(piece(0), {0, 0}, "the pressed piece follows the pointer");
    expectXY(piece(1), {3, -2}, "still open: the connector is far away");
    // The connector comes to (3.2, -2.1), only 0.2 and 0.1 away from the other piece. That is
    // close enough to snap, and the piece that is not being dragged makes up the gap.
    holdAt({1.2f, -2.1f});
    EXPECT_TRUE(puzzle->allConnections[0].connected);
    EXPECT_EQ(pieces[1]->mainPart.get(), pieces[0]) << "joined the pressed group";
    expectXY(piece(1), {3.2f, -2.1f}, "snapped onto the connector");
    EXPECT_FALSE(puzzle->enableInteraction) << "every joint closed: finishing";
    // The way home from (1.2, -2.1) to (-2, 0) is (-3.2, 2.1), so five of the ten frames cover
    // (-1.6, 1.05).
    step(5);
    expectXY(piece(0), {1.2f - 1.6f, -2.1f + 1.05f}, "half way after five frames");
    EXPECT_TRUE(take().empty());
    step(5);
    expectXY(piece(0), {-2, 0}, "home after ten");
    EXPECT_EQ(piece(0)->transform().localPosition(), pieces[0]->finalLocalPosition) << "exactly, whatever the rounding";
    expectXY(piece(1), {0, 0}, "the group with it");
    EXPECT_EQ(take(), Log{"picture done/Normal"});
    EXPECT_TRUE(puzzle->Finished());
    EXPECT_FALSE(root->activeSelf()) << "the finished mini-game is put away";
    // The pointer was still down when the picture finished; its late release must not log a sound
    // or finish again.
    release({1.2f, -2.1f});
    step(20);
    EXPECT_TRUE(take().empty()) << "finished once";
}

// The group being dragged absorbs the one it meets, and its main piece stays the main piece
// whichever side of the joint it is on. Here the third piece ends up leading all three.
TEST_F(JigsawTest, GroupsMergeAndAPieceOfAGroupHandsTheDragToItsMainPiece) {
    build({{-6, 3, 0}, {0, 3, 0}, {5, -3, 0}}, 2);
    press({5, -3}); // the third piece onto the second
    // The second piece's connector is at (2, 3), 0.1 short of the dragged piece. The second piece
    // moves by that 0.1, although the connector is its own.
    holdAt({2.1f, 3});
    EXPECT_EQ(pieces[1]->mainPart.get(), pieces[2]) << "the pressed piece's group takes the other in";
    expectXY(piece(1), {0.1f, 3}, "the other group moved by the gap");
    release({2.1f, 3});
    // A main piece's list leaves out the piece itself, so a pair counts one.
    EXPECT_EQ(pieces[2]->ConnectedParts().size(), 1u);

    press({0.1f, 3}); // the second piece, not a main piece
    holdAt({0.1f, 2});
    expectXY(piece(1), {0.1f, 3}, "the first drag update only switches to the main piece");
    EXPECT_EQ(puzzle->Pressed(), pieces[2]);
    // The pointer moved by (-2, -2) since the last update, and both pieces move by just that:
    // (0.1, 3) to (-1.9, 1) and (2.1, 3) to (0.1, 1).
    holdAt({-1.9f, 0});
    expectXY(piece(1), {-1.9f, 1}, "then the group moves");
    expectXY(piece(2), {0.1f, 1});
    // Another (-2.2, 2) brings the second piece to (-4.1, 3), next to the first piece's connector
    // at (-4, 3). The first piece, outside the dragged group, gives way by 0.1.
    holdAt({-4.1f, 2});
    EXPECT_TRUE(puzzle->allConnections[0].connected);
    EXPECT_EQ(pieces[0]->mainPart.get(), pieces[2]);
    expectXY(piece(0), {-6.1f, 3}, "the first piece came onto its joint with the second");
    EXPECT_TRUE(pieces[0]->ConnectedParts().empty());
    EXPECT_EQ(pieces[2]->ConnectedParts().size(), 2u);
    step(10);
    expectXY(piece(2), {2, 0});
    expectXY(piece(0), {-2, 0});
    EXPECT_EQ(take(), (Log{"pressPiece/Normal", "releasePiece/Normal", "pressPiece/Normal", "picture done/Normal"}));
}

TEST_F(JigsawTest, PiecesThatLieJoinedWithoutASnapCountAndGlideHomeWithThePicture) {
    // The third piece starts exactly on the second's connector at (2, 3), while the joint's
    // connected flag is still false. The joint therefore has to be found closed without anyone
    // dragging it together.
    build({{-6, 3, 0}, {0, 3, 0}, {2, 3, 0}}, 2);
    press({-6, 3});
    holdAt({-2.1f, 3});
    EXPECT_TRUE(puzzle->allConnections[0].connected) << "snapped";
    EXPECT_TRUE(puzzle->allConnections[1].connected) << "lay closed";
    step(10);
    for (size_t i = 0; i < 3; ++i) expectXY(piece(i), {-2.0f + 2.0f * static_cast<float>(i), 0}, std::to_string(i));
    EXPECT_EQ(take(), (Log{"pressPiece/Normal", "picture done/Normal"}));
}

TEST_F(JigsawTest, TapsTurnAWholeGroupAndPiecesTurnedDifferentlyDoNotSnap) {
    build({{-5, 0, 0}, {4, 0, 0}, {0, -4, 0}}, 2, 90);
    piece(1)->transform().setLocalEulerAngles({0, 0, 90});
    // build() has already run a step with the piece upright, so start is called again to turn the
    // 90 degrees into step 1. Steps run from 0 to 360 / 90 - 1 = 3.
    puzzle->start(); // the authored turn read again
    EXPECT_EQ(pieces[1]->currentRotationStep, 1);
    EXPECT_EQ(pieces[0]->MaxStep(), 3);

    press({-5, 0});
    holdAt({-1, 0});
    expectXY(piece(0), {-1, 0});
    // The connector is at (3.9, 0), 0.1 from the other piece, so distance would allow the snap and
    // only the differing turns prevent it.
    holdAt({1.9f, 0});
    EXPECT_FALSE(puzzle->allConnections[0].connected) << "turned differently";
    release({1.9f, 0});
    tap({8, 8});
    EXPECT_EQ(pieces[1]->currentRotationStep, 1) << "a tap on nothing turns nothing";
    // From step 1, three more make 4, which wraps round to 0.
    for (int i = 0; i < 3; ++i) tap({4, 0});
    EXPECT_EQ(pieces[1]->currentRotationStep, 0) << "three quarter turns on: upright";
    press({1.9f, 0});
    holdAt({2, 0}, 20); // held too long for a click
    EXPECT_TRUE(puzzle->allConnections[0].connected);
    release({2, 0});
    EXPECT_TRUE(puzzle->enableInteraction) << "the second joint is open";

    tap({2, 0}); // the pair turns a quarter about its centre (3, 0)
    // The first piece lies one unit left of the centre; a quarter turn anticlockwise puts it one
    // unit below, and its partner one unit above.
    expectXY(piece(0), {3, -1});
    expectXY(piece(1), {3, 1});
    EXPECT_EQ(pieces[0]->currentRotationStep, 1);
    EXPECT_EQ(pieces[1]->currentRotationStep, 1);
    EXPECT_NEAR(piece(1)->transform().eulerAngles().z, 90, 1e-3);
}

TEST_F(JigsawTest, WithConnectOnReleasePiecesPassOverEachOtherAndSnapWhenLetGo) {
    build({{-5, 0, 0}, {4, 0, 0}}, 1, 0, true);
    press({-5, 0});
    // The connector lies exactly on the other piece at (4, 0) and still nothing joins, because the
    // test waits for the release.
    holdAt({2, 0});
    holdAt({1.8f, 0.2f});
    EXPECT_FALSE(puzzle->allConnections[0].connected);
    // The hub is called directly, with no step() before the checks, so the snap is seen before the
    // glide starts to move the pieces.
    hub->Relesed(screen({1.8f, 0.2f}));
    EXPECT_TRUE(puzzle->allConnections[0].connected);
    expectXY(piece(1), {3.8f, 0.2f});
    step(10);
    expectXY(piece(0), {-2, 0});
    EXPECT_EQ(take(), (Log{"pressPiece/Normal", "releasePiece/Normal", "picture done/Normal"}));
}

TEST_F(JigsawTest, ADragThatWouldCarryAMainPieceOutOfTheAreaMovesNothingThatUpdate) {
    build({{6, 0, 0}, {-6, -5, 0}}, 1);
    press({6, 0});
    holdAt({7, 0});
    expectXY(piece(0), {7, 0});
    // The refused update still becomes the reference for the next one: from (8, 1) to (7.2, 1) is
    // -0.8 in x and nothing in y, which takes the piece from 7 to 6.2.
    holdAt({8, 1});
    expectXY(piece(0), {7, 0}, "x 8 is past 7.5");
    holdAt({7.2f, 1});
    expectXY(piece(0), {6.2f, 0}, "the next update moves by the pointer's movement since the last");
    // The pointer moves by (-0.8, 7). Only y would leave the area, yet x is held back as well: an
    // update applies whole or not at all.
    holdAt({6.4f, 8});
    expectXY(piece(0), {6.2f, 0}, "y past 6.5");
}

TEST_F(JigsawTest, ThePressedGroupIsDrawnInFrontAndEarlierOnesStepBack) {
    build({{-5, 0, 0}, {4, 0, 0}}, 1);
    // The pieces were given orders 0 and 1, so the front layer is 2.
    EXPECT_EQ(puzzle->maxLayer, 2) << "one above every piece";
    tap({-5, 0});
    EXPECT_EQ(order(0), 2);
    tap({4, 0});
    EXPECT_EQ(order(1), 2);
    EXPECT_EQ(order(0), 1);
}

// With no joints there is none left open, so the first drag update already counts as finished. No
// group was formed, so only the pressed piece is checked for its way home.
TEST_F(JigsawTest, APuzzleWithoutJointsFinishesOnTheFirstJointTest) {
    build({{-5, 0, 0}, {4, 0, 0}}, 0);
    press({4, 0});
    holdAt({4, 1});
    EXPECT_FALSE(puzzle->enableInteraction);
    step(10);
    expectXY(piece(1), {0, 0}, "the pressed piece glides home");
    EXPECT_EQ(take(), (Log{"pressPiece/Normal", "picture done/Normal"}));
}

TEST_F(JigsawTest, ASkipLaysEveryJointsPiecesHomeUprightAndFinishes) {
    build({{-5, 0, 0}, {4, 0, 0}, {0, -4, 0}}, 2, 90);
    // Turns the third piece a quarter, so that the skip has a rotation to undo as well as
    // positions.
    tap({0, -4});
    press({-5, 0});
    holdAt({-4, 1});
    // Skipped in the middle of a drag. The pieces are checked with no frame in between, so they
    // are placed at once and do not glide.
    minigames->Skip();
    for (size_t i = 0; i < 3; ++i) {
        expectXY(piece(i), {-2.0f + 2.0f * static_cast<float>(i), 0}, std::to_string(i));
        EXPECT_EQ(pieces[i]->currentRotationStep, 0);
    }
    EXPECT_EQ(take(), (Log{"pressPiece/Normal", "releasePiece/Normal", "pressPiece/Normal", "picture done/Normal"}));
    release({-4, 1});
    // Starts on the second piece, which now lies at (0, 0), so a puzzle still taking input would
    // move it.
    drag({0, 0}, {3, 3});
    expectXY(piece(1), {0, 0}, "no input after the skip");
    step(10);
    take();
    minigames->Skip();
    EXPECT_TRUE(take().empty()) << "finished once";
}

TEST_F(JigsawTest, AnAngleThatDoesNotDivideAFullTurnIsReportedAndTurnsNothing) {
    // The capture has to exist before build(), whose step is where the angle is reported. 360 / 70
    // is not a whole number, so no count of taps would bring a piece upright again.
    engine::LogCapture log;
    build({{-5, 0, 0}, {4, 0, 0}}, 1, 70);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "rotateOnClickAngle 70"));
    tap({4, 0});
    EXPECT_EQ(pieces[1]->currentRotationStep, 0);
    EXPECT_NEAR(piece(1)->transform().eulerAngles().z, 0, 1e-3);
}

} // namespace
