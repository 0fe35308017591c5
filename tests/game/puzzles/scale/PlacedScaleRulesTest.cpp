// The rules of the placed puzzles of the scale family, each opened in its room.
#include "game/puzzles/dial/HoldTargetDialPlayer.h"
#include "game/puzzles/drawers/DrawersPlayer.h"
#include "game/puzzles/scale/BalanceScalePlayer.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/scale/BalanceScale.h"
#include <cmath>
#include <utility>
#include <vector>

using namespace room_puzzle_test;

namespace {

class PlacedScaleRulesTest : public BalanceScalePlayer, public DrawersPlayer, public HoldTargetDialPlayer {};

// The scale closes only a second after a skip, so it is played here rather than by the runners.
TEST_F(PlacedScaleRulesTest, TheBalanceScaleIsSolvedFromItsMassesAndASkipClosesItASecondLater) {
    const Placed scale{"O5", "BalanceScale", "BalanceScale", "ScaleTable"};
    engine::LogCapture log;
    engine::GameObject* o = open(scale);
    ASSERT_TRUE(o);
    auto& puzzle = *o->getComponent<game::BalanceScale>();
    game::TaskCondition* condition = conditionFor("BalanceScale");
    ASSERT_TRUE(condition);
    // Wrong: a weight dropped between the pans goes straight home, unheard.
    game::ScaleWeight& first = *puzzle.allBlocks.at(0);
    const Vec2 home = xy(first.startPosition.get());
    dropOn(first, (panCentre(*puzzle.leviTas) + panCentre(*puzzle.desniTas)) * 0.5f + Vec2{0, -1.2f});
    EXPECT_NEAR(xy(first.gameObject()).x, home.x, 1e-3f);
    EXPECT_EQ(first.currentTas, game::ScalePanSide::None);
    EXPECT_EQ(heardCount("pieceRelease"), 0);
    ASSERT_EQ(solveScale(o), "");
    EXPECT_FALSE(condition->completed) << "finished before the beam came to rest";
    wait(0.6);
    EXPECT_TRUE(condition->completed);
    EXPECT_NEAR(puzzle.currentAngle(), 0, 1e-4f);
    EXPECT_EQ(heardCount("pieceRelease"), 4);
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, ""));

    restart();
    o = open(scale);
    ASSERT_TRUE(o);
    game::MinigameController::instance->Skip();
    wait(0.8);
    EXPECT_FALSE(conditionFor("BalanceScale")->completed) << "closed before its second";
    wait(0.4);
    EXPECT_TRUE(conditionFor("BalanceScale")->completed);
}

// Places are freed and taken by the weight itself: a weight glided back onto
// its pan keeps its place, so a full pan stays full and counts its two.
TEST_F(PlacedScaleRulesTest, AWeightGlidedBackOntoItsPanKeepsItsPlace) {
    engine::GameObject* o = openIn("O5", "ScaleTable", "BalanceScale");
    ASSERT_TRUE(o);
    auto& scale = *o->getComponent<game::BalanceScale>();
    auto& w = scale.allBlocks;
    game::ScalePan& right = *scale.desniTas;
    const Vec2 centre = xy(right.tasCentar.get());
    drag(xy(w[0]->gameObject()), centre);
    drag(xy(w[1]->gameObject()), centre);
    ASSERT_EQ(right.ItemLeft(), w[0].get());
    ASSERT_EQ(right.ItemRight(), w[1].get());
    // The second weight lifted frees its own place, not the first one's.
    const Vec2 on = xy(w[1]->gameObject());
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
    EXPECT_NEAR(scale.currentAngle(), -scale.vagaSensitivity * static_cast<float>(scale.rightWeight()), 1e-3f)
        << "the beam does not lean to the heavier right pan";
}

} // namespace
