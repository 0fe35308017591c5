// The fox runner: scrolling and the first layer's wrap, coins counted into
// the pictures, a jump and the taps it refuses, one restart however many
// hedgehogs touch at once, a coin touched in the hit's frame, the tenth coin,
// a close-up shut mid-jump or mid-wipe, and data reported at wake.
#include "RoomNRig.h"

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/puzzles/roomN/FoxRunMinigame.h"
#include "game/puzzles/roomN/FoxRunTapArea.h"

#include <functional>

using namespace lock_test;
using room_n_test::ReportCase;

namespace {

// Builds a runner from bare positions, so each test decides when the fox meets something: an
// object at x reaches the fox after about x / speed seconds.
class FoxRunTest : public room_n_test::RoomNRig {
public:
    // The fox at x 0; one layer scrolling at -`speed` with hedgehogs and coins at these x (y as given).
    game::FoxRunMinigame* runner(std::vector<engine::Vec3> hedgehogs, std::vector<engine::Vec3> coins,
                                 float speed = 6, size_t pictures = 11) {
        auto* r = root->addComponent<game::FoxRunMinigame>();
        r->fox = child("Fox", root, {0, game::FoxRunMinigame::kGroundY, 0});
        r->dinoMask = child("Mask", root);
        engine::GameObject* layer = child("Layer", root);
        // The layer wraps after 18 units, so at the default speed of 6 it jumps back to 0 after 3
        // s. The speed is stored negated: a positive argument scrolls left, toward the wrap.
        r->parallaxGroups.push_back({18, -speed, engine::Handle<engine::GameObject>(layer)});
        // Hedgehogs and coins are children of the layer, so their positions are relative to it and
        // they travel with it.
        for (size_t k = 0; k < hedgehogs.size(); ++k) r->jezevi.emplace_back(child("Hedgehog" + std::to_string(k), layer, hedgehogs[k]));
        for (size_t k = 0; k < coins.size(); ++k) r->coins.emplace_back(child("Coin" + std::to_string(k), layer, coins[k]));
        // Picture k stands for k coins, so counting from 0 to 10 takes 11 pictures, with only the
        // first one showing at the start.
        for (size_t k = 0; k < pictures; ++k) {
            r->points.emplace_back(child("Count" + std::to_string(k), root));
            r->points.back()->setActive(k == 0);
        }
        tapArea = child("TapArea", root);
        tapArea->addComponent<engine::BoxCollider2D>();
        tapArea->addComponent<game::FoxRunTapArea>();
        return r;
    }
    float foxY(const game::FoxRunMinigame& r) const { return r.fox->transform().localPosition().y; }
    float layerX(const game::FoxRunMinigame& r) const { return r.parallaxGroups[0].parallaxGroup->transform().localPosition().x; }

    engine::GameObject* tapArea = nullptr;
};

constexpr float kGround = game::FoxRunMinigame::kGroundY;
constexpr float kLow = -1.4f; // hedgehogs below the fox's feet: a jump clears them

TEST_F(FoxRunTest, TheLayersScrollAndTheFirstLayersWrapShowsItsFirstTwoHedgehogsAndCoinsAgain) {
    // Even just before the wrap the nearest object is at 20 - 18 = 2, still ahead of the fox, so
    // no hit or coin disturbs the scrolling.
    auto* r = runner({{20, kLow, 0}, {21, kLow, 0}, {22, kLow, 0}}, {{23, kGround, 0}, {24, kGround, 0}, {25, kGround, 0}});
    // Everything is switched off by hand, so whatever is active later was shown by the wrap.
    for (auto* list : {&r->jezevi, &r->coins})
        for (auto& h : *list) h->setActive(false);
    open(r);
    frames(1);
    EXPECT_EQ(count("foxStart"), 1) << "fired as the controller first starts";
    seconds(1);
    EXPECT_NEAR(layerX(*r), -6, 0.15f);
    EXPECT_FALSE(r->jezevi[0]->activeSelf());
    // 3.1 s in all at speed 6 is 18.6 units, just past the wrap, which leaves the layer a little
    // below 0.
    seconds(2.1); // past -18: back to 0
    EXPECT_GT(layerX(*r), -3.0f);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(r->jezevi[k]->activeSelf(), k < 2) << "hedgehog " << k;
        EXPECT_EQ(r->coins[k]->activeSelf(), k < 2) << "coin " << k;
    }
}

TEST_F(FoxRunTest, AJumpRisesAndLandsAndTheTapsDuringItAreRefused) {
    // The coins are there because a runner without coins is reported as an error; they are too far
    // off to be reached.
    auto* r = runner({}, {{30, kGround, 0}, {31, kGround, 0}});
    open(r);
    tap(root); // not the tap area
    EXPECT_FALSE(r->jumping());
    tap(tapArea);
    EXPECT_TRUE(r->jumping());
    EXPECT_TRUE(r->isAnimationActive) << "the back button waits for the jump";
    seconds(0.35);
    EXPECT_NEAR(foxY(*r), game::FoxRunMinigame::kTopY, 0.1f);
    tap(tapArea); // refused: the fox is in the air
    // A tap taken in the air would leave the fox only 0.4 s into a new jump, close to its top, so
    // landing by now shows that it was refused.
    seconds(0.4);
    EXPECT_FALSE(r->jumping());
    EXPECT_FLOAT_EQ(foxY(*r), kGround);
    EXPECT_FALSE(r->isAnimationActive);
}

TEST_F(FoxRunTest, TwoHedgehogsAtOnceRestartTheRunOnceAndACoinInTheSameFrameIsStillCounted) {
    // two hedgehogs and a coin that reach the fox together
    auto* r = runner({{1.5f, kGround, 0}, {1.5f, kGround + 0.1f, 0}}, {{1.5f, kGround, 0}, {40, kGround, 0}});
    open(r);
    // Stops in the frame of the hit, so the checks below see what that single frame did with both
    // hedgehogs and the coin.
    for (int i = 0; i < 60 && !r->dead(); ++i) frames(1);
    ASSERT_TRUE(r->dead());
    EXPECT_EQ(count("foxStop"), 1) << "one wipe, not one per hedgehog";
    EXPECT_EQ(r->coinCounter, 1);
    EXPECT_EQ(count("foxCoinCollected"), 1);
    EXPECT_TRUE(r->points[1]->activeSelf());
    tap(tapArea); // refused during the wipe
    EXPECT_FALSE(r->jumping());
    seconds(0.45 + 0.15);
    EXPECT_FALSE(r->dead()) << "the run begins again once the wipe has closed";
    EXPECT_EQ(r->coinCounter, 0);
    EXPECT_TRUE(r->points[0]->activeSelf());
    EXPECT_FALSE(r->jezevi[0]->activeSelf()) << "the first hedgehog waits for the first layer to wrap";
    EXPECT_TRUE(r->jezevi[1]->activeSelf());
    // The layer went back to its start; the tolerance allows for 0.05 s of scrolling since then.
    EXPECT_NEAR(layerX(*r), 0, 0.3f);
    seconds(0.5);
    EXPECT_FALSE(r->restarting());
    EXPECT_EQ(count("foxStart"), 2);
    EXPECT_FALSE(r->isAnimationActive);
}

TEST_F(FoxRunTest, TheTenthCoinStopsTheRunAndFinishes) {
    std::vector<engine::Vec3> coins;
    // The coins stand at 1.0, 1.6 and so on up to 6.4. In 1.2 s the layer moves 7.2 units, enough
    // to bring the last one to the fox.
    for (int k = 0; k < 10; ++k) coins.push_back({1.0f + 0.6f * static_cast<float>(k), kGround, 0});
    auto* r = runner({}, coins);
    open(r);
    seconds(1.2);
    EXPECT_EQ(r->coinCounter, 10);
    EXPECT_TRUE(r->points[10]->activeSelf());
    EXPECT_EQ(count("foxStop"), 1);
    EXPECT_EQ(completed, 1);
    // Taken after the finish and compared exactly, so even one more frame of scrolling would fail.
    const float x = layerX(*r);
    frames(5);
    EXPECT_FLOAT_EQ(layerX(*r), x) << "the scrolling stops at once";
}

TEST_F(FoxRunTest, ACloseUpShutMidJumpOrMidWipeLeavesARunThatGoesOnWhenItOpens) {
    // The hedgehog at 4 is about 0.67 s away: far enough for the close-up to be shut during the
    // jump first, and near enough to cause the wipe after it reopens.
    auto* r = runner({{4, kGround, 0}, {40, kLow, 0}}, {{40, kGround, 0}, {41, kGround, 0}});
    open(r);
    tap(tapArea);
    frames(10);
    root->setActive(false);
    EXPECT_FALSE(r->jumping());
    EXPECT_FLOAT_EQ(foxY(*r), kGround) << "the fox lands";
    EXPECT_TRUE(r->blockingBugs.empty()) << "no block outlives the jump";
    root->setActive(true);
    // Reopening takes two steps, switching the root on and setting the minigame on the hub again;
    // both are repeated after the second shut.
    hub->SetMinigame(marker);
    for (int i = 0; i < 60 && !r->dead(); ++i) frames(1);
    ASSERT_TRUE(r->restarting());
    frames(5);
    root->setActive(false); // mid-wipe
    // A shut during the wipe must clear all of its state at once: a leftover flag or block would
    // keep the reopened run standing still or refusing taps.
    EXPECT_FALSE(r->restarting());
    EXPECT_FALSE(r->dead());
    EXPECT_TRUE(r->canMoveParallax);
    EXPECT_TRUE(r->blockingBugs.empty());
    root->setActive(true);
    hub->SetMinigame(marker);
    const float x = layerX(*r);
    frames(10);
    EXPECT_LT(layerX(*r), x) << "the run scrolls again";
    tap(tapArea);
    EXPECT_TRUE(r->jumping()) << "and jumps again";
}

TEST_F(FoxRunTest, DataThatCannotBeWonIsReportedAtWake) {
    // Each case has a name, a function that builds the faulty runner and a piece of the message
    // expected. Ten pictures leave none for the tenth coin, and a speed of -6 moves the layer
    // right, away from its wrap at -18.
    const ReportCase<FoxRunTest> cases[] = {
        {"too few count pictures",
         [](FoxRunTest& t) { return t.runner({{9, kLow, 0}, {10, kLow, 0}}, {{5, kGround, 0}, {6, kGround, 0}}, 6, 10); },
         "11 pictures"},
        {"a layer scrolling away from its wrap",
         [](FoxRunTest& t) { return t.runner({{9, kLow, 0}, {10, kLow, 0}}, {{5, kGround, 0}, {6, kGround, 0}}, -6); },
         "negative speed"},
        {"no coins", [](FoxRunTest& t) { return t.runner({{9, kLow, 0}, {10, kLow, 0}}, {}); }, "no coins"},
    };
    // The fixture is passed in because the case functions build their runners through it.
    expectReportedAtWake<FoxRunTest>(*this, cases);
}

} // namespace
