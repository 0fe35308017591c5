// The marble rings: a tap turns the pressed ring -72 degrees in 0.2 s with
// the marbles on its circle (crossings included), each ending exactly on a
// mark and then belonging to the nearest ring; taps during a turn are
// ignored; the back button is let go after any release that followed a
// ring press; the nearest-marble finish, the delayed skip and bad colours.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/puzzles/marbles/MarbleRingsMinigame.h"

#include <cmath>

using namespace lock_test;
using game::MarblePiece;
using game::MarbleRing;
using game::MarbleType;

namespace {

constexpr float kR = 1.0f;

engine::Vec3 onCircle(engine::Vec3 centre, float degrees) {
    const float r = degrees / 57.29578f;
    return {centre.x + kR * std::cos(r), centre.y + kR * std::sin(r), 0};
}

class MarbleRingsTest : public LockRig {
protected:
    // Two rings crossing at +-36 degrees: ring 0 slots every 72 degrees from -36, ring 1 from 144.
    void build() {
        rings = root->addComponent<game::MarbleRingsMinigame>();
        slots.clear();
        marbles.clear();
        const float apart = 2 * kR * std::cos(36 / 57.29578f);
        centres = {{-apart / 2, 0, 0}, {apart / 2, 0, 0}};
        for (size_t c = 0; c < 2; ++c) {
            engine::GameObject* o = child("Ring" + std::to_string(c), root, centres[c]);
            o->addComponent<engine::CircleCollider2D>()->setRadius(kR);
            auto* ring = o->addComponent<MarbleRing>();
            ring->radius = kR;
            rings->allBlocks.emplace_back(ring);
        }
        for (float a : {-36.0f, 36.0f, 108.0f, 180.0f, 252.0f}) slots.push_back(onCircle(centres[0], a));
        for (float a : {288.0f, 0.0f, 72.0f}) slots.push_back(onCircle(centres[1], a));
        const MarbleType colours[] = {MarbleType::Black, MarbleType::Green, MarbleType::Blue, MarbleType::Blue,
                                      MarbleType::Blue,  MarbleType::Red,   MarbleType::Red,  MarbleType::Red};
        for (size_t k = 0; k < slots.size(); ++k) {
            engine::GameObject* m = child("Mark" + std::to_string(k), root, slots[k]);
            m->addComponent<MarblePiece>()->marbleType = colours[k];
            rings->finishPoints.emplace_back(m->getComponent<MarblePiece>());
            engine::GameObject* ring = rings->allBlocks[k < 5 ? 0 : 1]->gameObject();
            engine::GameObject* b = child("Marble" + std::to_string(k), ring);
            b->transform().setPosition(slots[k]);
            b->addComponent<MarblePiece>()->marbleType = colours[k];
            rings->allBalls.emplace_back(b->getComponent<MarblePiece>());
            marbles.push_back(b);
        }
    }
    engine::GameObject* ring(size_t c) const { return rings->allBlocks[c]->gameObject(); }
    bool onSlot(const engine::GameObject* o, size_t k) const {
        const engine::Vec3 p = o->transform().position();
        return std::abs(p.x - slots[k].x) < 1e-4f && std::abs(p.y - slots[k].y) < 1e-4f;
    }

    game::MarbleRingsMinigame* rings = nullptr;
    std::vector<engine::Vec3> centres, slots;
    std::vector<engine::GameObject*> marbles;
};

TEST_F(MarbleRingsTest, ATapTurnsTheRingAFifthCarryingTheCrossingMarblesOntoMarks) {
    build();
    open(rings);
    tap(ring(0));
    EXPECT_TRUE(rings->turning());
    tap(ring(1)); // ignored: a turn runs
    seconds(0.25);
    EXPECT_FALSE(rings->turning());
    EXPECT_NEAR(std::fmod(ring(0)->transform().localEulerAngles().z + 360, 360), 288, 1e-3);
    EXPECT_NEAR(ring(1)->transform().localEulerAngles().z, 0, 1e-3) << "the tap during the turn did nothing";
    // ring 0's slots go -36 -> 252 -> 180 -> 108 -> 36 -> -36 (indices 0->4->3->2->1->0)
    EXPECT_TRUE(onSlot(marbles[0], 4));
    EXPECT_TRUE(onSlot(marbles[1], 0)) << "the upper crossing marble went round with ring 0";
    EXPECT_EQ(marbles[0]->parent(), ring(0));
    EXPECT_TRUE(onSlot(marbles[5], 5)) << "ring 1's own marbles stay";
    EXPECT_EQ(completed, 0);
    // the lower crossing now holds the green marble, a child of ring 0; ring 1 takes it along
    tap(ring(1));
    seconds(0.25);
    EXPECT_TRUE(onSlot(marbles[1], 1)) << "ring 1 slots go 216 -> 144: lower crossing to upper";
    EXPECT_TRUE(onSlot(marbles[7], 6));
    EXPECT_EQ(marbles[7]->parent(), ring(1)) << "after its turn each marble belongs to the nearest ring";
    EXPECT_TRUE(onSlot(marbles[5], 0)) << "ring 1's marble at 288 took the lower crossing";
}

TEST_F(MarbleRingsTest, FiveTapsRestoreARingAndTheSolveIsJudgedOnTheNearestMarbles) {
    build();
    open(rings);
    for (int k = 0; k < 4; ++k) {
        tap(ring(1));
        seconds(0.25);
    }
    EXPECT_EQ(completed, 0);
    tap(ring(1));
    seconds(0.25);
    EXPECT_EQ(completed, 1) << "the fifth tap restores the solved picture";
}

TEST_F(MarbleRingsTest, TheBackButtonIsLetGoAfterAReleaseThatTurnedNothing) {
    build();
    engine::GameObject* wall = child("Wall", root, {0, 5, 0});
    wall->addComponent<engine::BoxCollider2D>();
    open(rings);
    press(ring(0));
    EXPECT_TRUE(rings->isAnimationActive);
    rings->Released({}, true, hitOn(wall));
    EXPECT_FALSE(rings->turning());
    seconds(0.25);
    EXPECT_FALSE(rings->isAnimationActive);
    // a press on one ring released on the other turns the pressed one
    press(ring(0));
    rings->Released({}, true, hitOn(ring(1)));
    seconds(0.25);
    EXPECT_NEAR(std::fmod(ring(0)->transform().localEulerAngles().z + 360, 360), 288, 1e-3);
}

TEST_F(MarbleRingsTest, ASkipFinishesHalfASecondLaterOrAtTheClose) {
    build();
    open(rings);
    hub->Skip();
    seconds(0.4);
    EXPECT_EQ(completed, 0);
    seconds(0.15);
    EXPECT_EQ(completed, 1);
    restart();
    build();
    open(rings);
    hub->Skip();
    root->setActive(false);
    EXPECT_EQ(completed, 1) << "closed before the delayed finish";
}

TEST_F(MarbleRingsTest, MarksWhoseColoursNoMarbleHasAreReported) {
    engine::LogCapture log;
    build();
    rings->finishPoints[0]->marbleType = MarbleType::Red;
    open(rings);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "4 marks want Red, 3 marbles have it"));
}

} // namespace
