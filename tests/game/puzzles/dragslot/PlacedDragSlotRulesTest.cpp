// The rules of the placed puzzles of the dragslot family, each opened in its room.
#include "game/puzzles/dragslot/SnapSlotPlayer.h"
#include "game/puzzles/swap/RowAndTapSwapPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/dragslot/SnapPiece.h"
#include "game/puzzles/dragslot/SnapSlotPuzzle.h"
#include <algorithm>
#include <map>
#include <set>

using namespace room_puzzle_test;

namespace {

class PlacedDragSlotRulesTest : public RowAndTapSwapPlayer, public SnapSlotPlayer {};

// The flower: a petal let go off the board glides back to where it was
// picked up, the back button waiting from the press until 0.45 s after the
// release; a skip lays every petal on its slot and closes 0.5 s later.
TEST_F(PlacedDragSlotRulesTest, TheFlowerSendsBackADropOffTheBoardAndItsSkipLaysThePetals) {
    engine::GameObject* o = open({"O5", "Flower", "SnapSlotPuzzle", "FlowerFrame"});
    ASSERT_TRUE(o);
    auto& flower = *o->getComponent<game::SnapSlotPuzzle>();
    game::SnapPiece& petal = *flower.allPieces.at(0);
    const Vec2 start = xy(petal.gameObject());
    press(start);
    EXPECT_TRUE(flower.isAnimationActive) << "the press did not hold the back button";
    moveTo(xy(o) + Vec2{flower.boardSize.x, 0});
    release(xy(o) + Vec2{flower.boardSize.x, 0});
    wait(0.2);
    EXPECT_TRUE(flower.isAnimationActive) << "the back button was let go before 0.45 s";
    wait(0.4);
    EXPECT_FALSE(flower.isAnimationActive);
    EXPECT_TRUE(same(xy(petal.gameObject()), start)) << "the petal did not glide back";
    EXPECT_FALSE(petal.locked);

    game::MinigameController::instance->Skip();
    step();
    for (const auto& h : flower.allPieces) EXPECT_TRUE(same(xy(h->gameObject()), xy(targetOf(flower, *h))));
    EXPECT_FALSE(conditionFor("Flower")->completed) << "the skip closed at once";
    wait(0.6);
    EXPECT_TRUE(conditionFor("Flower")->completed);
}

// The temple picture: a piece snaps only when its own cell is the nearest;
// the last pressed loose piece is drawn on top (re-sorted 0.02 s after the
// press) and a locked one under all.
TEST_F(PlacedDragSlotRulesTest, TheTemplePictureSnapsToTheNearestCellOnlyAndStacksThePieces) {
    engine::GameObject* o = open({"P2", "TemplePicture", "SnapSlotPuzzle", "PictureWall"});
    ASSERT_TRUE(o);
    auto& picture = *o->getComponent<game::SnapSlotPuzzle>();
    game::SnapPiece& first = *picture.allPieces.at(0);
    game::SnapPiece& second = *picture.allPieces.at(1);
    const Vec3 own = targetOf(picture, first)->transform().position();
    const Vec3 rest = first.transform().position();
    targetOf(picture, second)->transform().setPosition(own + Vec3{0.6f, 0, 0}); // a neighbour 0.6 away
    first.transform().setPosition(own + Vec3{0.4f, 0, 0});
    EXPECT_FALSE(picture.Snaps(first)) << "within 0.5 of its own, but nearer the other";
    first.transform().setPosition(own + Vec3{0.2f, 0, 0});
    EXPECT_TRUE(picture.Snaps(first));
    first.transform().setPosition(rest);

    auto order = [](game::SnapPiece& p) { return p.gameObject()->getComponent<engine::SpriteRenderer>()->sortingOrder; };
    const Vec2 aside = xy(o) + Vec2{0, -0.8f};
    drag(xy(second.gameObject()), aside);
    drag(xy(first.gameObject()), aside + Vec2{0.3f, 0});
    EXPECT_GT(order(first), order(second)) << "the last pressed piece is not on top";
    game::SnapPiece& third = *picture.allPieces.at(2);
    drag(xy(third.gameObject()), xy(targetOf(picture, third)));
    EXPECT_TRUE(third.locked);
    EXPECT_LT(order(third), std::min(order(first), order(second))) << "a locked piece lies over loose ones";
    EXPECT_FALSE(picture.isAnimationActive) << "the press block outlived the release";

    // A press re-sorts the stack a moment later, not within its own frame.
    ASSERT_GE(picture.allPieces.size(), 4u);
    game::SnapPiece& fourth = *picture.allPieces.at(3);
    const float zBefore = fourth.transform().localPosition().z;
    press(xy(fourth.gameObject()));
    EXPECT_FLOAT_EQ(fourth.transform().localPosition().z, zBefore) << "re-sorted at once";
    wait(0.05);
    EXPECT_LT(fourth.transform().localPosition().z, zBefore) << "not re-sorted after the press";
    release(xy(fourth.gameObject()));
    EXPECT_GT(order(fourth), order(first)) << "the last pressed piece is not on top";
}

} // namespace
