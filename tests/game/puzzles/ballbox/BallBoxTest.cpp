// The ball box: drops into the first free position of a group that is not
// full, back to where the ball came from otherwise; clicks; the spare group;
// the drag box in world space under a moved parent; the finish, the skip
// and data that cannot be sorted.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/ballbox/BallBoxMinigame.h"
#include "game/puzzles/ballbox/BallGroup.h"
#include "game/puzzles/ballbox/BallPiece.h"

using namespace lock_test;
using game::BallBoxMinigame;
using game::BallGroup;
using game::BallPiece;

namespace {

// Shared by the groups, the wall and the box's mask, where it becomes the single bit 1 << 10.
constexpr int kGroupLayer = 10;

class BallBoxTest : public LockRig {
protected:
    // Groups side by side, 2 apart; each entry the balls (indices) in its positions, -1 for empty.
    void build(const std::vector<std::vector<int>>& balls, const std::vector<int>& indices) {
        // Needs one entry in `indices` for each group. The last group is the spare one, which the
        // tests give index -1. Objects are made under the root before the box is opened.
        box = root->addComponent<BallBoxMinigame>();
        box->mask = 1u << kGroupLayer;
        groups.clear();
        for (size_t g = 0; g < balls.size(); ++g) {
            engine::GameObject* o = child("Group" + std::to_string(g), root, {2.0f * static_cast<float>(g), 0, 0});
            o->setLayer(kGroupLayer);
            // One wide and three high around a centre at x = 2g, so neighbours leave a gap of 1
            // and the positions at y = 1, 0 and -1 lie inside.
            o->addComponent<engine::BoxCollider2D>()->setSize({1, 3});
            auto* group = o->addComponent<BallGroup>();
            group->indexGrupe = indices[g];
            for (size_t k = 0; k < balls[g].size(); ++k) {
                engine::GameObject* p = child("Position" + std::to_string(k), o, {0, 1.0f - static_cast<float>(k), 0});
                group->pozicije.emplace_back(p);
                // An empty position is one without a child, so nothing stands in for the missing
                // ball.
                if (balls[g][k] < 0) continue;
                engine::GameObject* b = child("Ball", p, {0, 0, -1});
                b->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.5f});
                b->addComponent<BallPiece>()->index = balls[g][k];
            }
            box->grupe.emplace_back(group);
            groups.push_back(group);
        }
    }
    // Only for an occupied position. It looks up whatever lies there now, so a test that follows
    // one ball through a drop keeps the pointer.
    engine::GameObject* ball(size_t g, size_t k) const { return groups[g]->pozicije[k]->child(0); }
    engine::GameObject* position(size_t g, size_t k) const { return groups[g]->pozicije[k].get(); }
    static engine::Vec2 at(const engine::GameObject* o) {
        const engine::Vec3 p = o->transform().position();
        return {p.x, p.y};
    }
    // A drag of `ball` to the world point `to`, released there (no click).
    void dropAt(engine::GameObject* b, engine::Vec2 to) {
        // Pressing at the ball's own centre and moving before the release makes this a drag, and
        // the false below marks it as no click.
        press(b, at(b));
        hold(to);
        release(false, to);
    }

    BallBoxMinigame* box = nullptr;
    std::vector<BallGroup*> groups;
};

TEST_F(BallBoxTest, ADropFillsTheFirstFreePositionAndSortedGroupsFinish) {
    // Ball 1 of group 0 belongs in group 1, whose first position is taken, so it must land on the
    // second. The box starts one ball of index 0 short, and that ball is added later.
    build({{0, 1}, {1, -1}, {-1, -1}}, {0, 1, -1});
    open(box);
    engine::GameObject* b = ball(0, 1);
    dropAt(b, at(groups[1]->gameObject()));
    EXPECT_EQ(b->parent(), position(1, 1)) << "the first free position of the group";
    EXPECT_EQ(b->transform().localPosition().z, -1);
    EXPECT_EQ(count("pieceRelease"), 1);
    EXPECT_EQ(completed, 0) << "group 0 has a free position";
    // Completes the set: dropped on group 0 it makes {0, 0} beside {1, 1}, while the spare group
    // is left empty.
    engine::GameObject* spare = child("Ball", position(2, 0), {0, 0, -1});
    spare->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.5f});
    spare->addComponent<BallPiece>()->index = 0;
    dropAt(spare, at(groups[0]->gameObject()));
    EXPECT_EQ(completed, 1) << "the spare group is not judged";
}

TEST_F(BallBoxTest, DropsOnNothingAFullGroupOrAnotherColliderSendTheBallBack) {
    build({{0, 1}, {1, 0}, {-1, -1}}, {0, 1, -1});
    engine::GameObject* wall = child("Wall", root, {0, -4, 0});
    wall->setLayer(kGroupLayer);
    wall->addComponent<engine::BoxCollider2D>();
    open(box);
    engine::GameObject* b = ball(0, 0);
    // Three ways to miss: empty space, a group without a free position, and a collider on the
    // groups' layer that is no group. Each must restore both the parent and the local place.
    for (engine::Vec2 to : {engine::Vec2{-3, 3}, at(groups[1]->gameObject()), at(wall)}) {
        dropAt(b, to);
        EXPECT_EQ(b->parent(), position(0, 0));
        EXPECT_EQ(b->transform().localPosition(), (engine::Vec3{0, 0, -1}));
    }
    EXPECT_EQ(count("pieceRelease"), 3);
    // back onto its own group: into its first free position, not the one it came from
    engine::GameObject* second = ball(0, 1);
    dropAt(second, at(groups[2]->gameObject()));
    // With the second ball gone, group 0 has only position 1 free. The dragged ball's own position
    // does not count as free, so it moves from 0 to 1.
    dropAt(b, at(groups[0]->gameObject()));
    EXPECT_EQ(b->parent(), position(0, 1));
}

TEST_F(BallBoxTest, AClickLeavesTheBallWhereItLayAndRunsNothing) {
    build({{1}, {-1}}, {1, -1});
    open(box);
    frames(1); // the box starts and listens to its groups
    engine::GameObject* b = ball(0, 0);
    // Set off its usual place, so a click that snapped the ball back to (0, 0, -1) would be seen.
    b->transform().setLocalPosition({0.1f, 0.2f, -1});
    press(b, at(b));
    hold(at(b) + engine::Vec2{0.01f, 0});
    release(true, at(b));
    EXPECT_EQ(b->parent(), position(0, 0));
    EXPECT_EQ(b->transform().localPosition(), (engine::Vec3{0.1f, 0.2f, -1}));
    EXPECT_EQ(count("pieceRelease"), 0);
    EXPECT_EQ(completed, 0) << "a click runs no finish test";
    // The single judged group already holds its ball, so the finish test succeeds as soon as
    // something runs it.
    groups[0]->checkFinishEvent.raise();
    EXPECT_EQ(completed, 1) << "a group's event runs the finish test";
}

TEST_F(BallBoxTest, TheDragStaysInsideTheBoxAroundTheControllerUnderAMovedParent) {
    engine::GameObject* holder = world().createObject("Holder");
    holder->transform().setPosition({10, 4, 0});
    root->setParent(holder, false);
    build({{0}, {-1}}, {0, -1});
    open(box);
    engine::GameObject* b = ball(0, 0);
    // The limits are measured from this world position. The pull of 40 each way is cut to 6 right
    // and 5 down of it, wherever the parent stands.
    const engine::Vec3 centre = box->transform().position();
    press(b, at(b));
    hold(at(b) + engine::Vec2{40, -40});
    const engine::Vec3 p = b->transform().position();
    EXPECT_NEAR(p.x, centre.x + 6, 1e-4);
    EXPECT_NEAR(p.y, centre.y - 5, 1e-4);
    release(false, {p.x, p.y});
}

TEST_F(BallBoxTest, ABoxOfOnlyTheSpareGroupIsSolvedByTheFirstDrop) {
    build({{0, -1}}, {-1});
    open(box);
    // The point lies outside the group, so the ball goes back. The drop still runs the finish
    // test, which has no group to judge and passes.
    dropAt(ball(0, 0), {-4, 0});
    EXPECT_EQ(completed, 1);
}

TEST_F(BallBoxTest, ASkipFinishesWithoutMovingTheBalls) {
    // Group 0 wants index 0 but holds 1, and no position is free, so this box can only finish by
    // the skip.
    build({{1}, {0}}, {0, -1});
    open(box);
    hub->Skip();
    frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ball(0, 0)->getComponent<BallPiece>()->index, 1);
}

TEST_F(BallBoxTest, ABoxThatCannotBeSortedIsReported) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> balls;
        std::vector<int> indices;
        const char* reported;
    };
    const Case cases[] = {
        {"too few balls of an index", {{0, 0}, {1, -1}, {-1}}, {0, 1, -1}, "2 balls of index 1 are wanted, 1 lie"},
        {"no groups", {}, {}, "the box has no groups"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        engine::LogCapture log;
        build(c.balls, c.indices);
        open(box);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.reported));
    }
}

} // namespace
