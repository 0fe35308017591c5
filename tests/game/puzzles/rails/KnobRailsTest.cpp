// Knobs on rails: the point list in first-appearance order with the chain's
// rails after the authored ones, the speed cap and the rail's end, the turn
// at a junction by the finger's pull, rails joined only by shared point
// objects, the minimum gap between knobs, the snap on release (never into
// another knob's gap), one finish, the skip, a drag cut short by closing, the
// authoring aid, and data that cannot be solved reported at wake.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/rails/KnobRailsMinigame.h"
#include "game/puzzles/rails/PathSegmentHelper.h"

#include <functional>

using namespace lock_test;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using game::KnobRailsMinigame;
using game::PathSegment;
using game::RailKnob;

namespace {

// Public, because the lambdas in the data cases call these helpers through a KnobRailsTest&, which
// protected access would refuse inside the class TEST_F derives.
class KnobRailsTest : public LockRig {
public:
    void SetUp() override {
        LockRig::SetUp();
        puzzle = root->addComponent<KnobRailsMinigame>();
    }
    // The returned object is what joins rails, so a junction needs one pointer used in each of its
    // rails. A point's index comes from its first use in a rail, not from the order of these
    // calls.
    GameObject* point(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        return child(name, parent ? parent : root, {at.x, at.y, 0});
    }
    // `target` is an index into the puzzle's point list. The knob need not stand on a point:
    // opening the puzzle puts it on the nearest one.
    RailKnob* knob(const std::string& name, Vec2 at, int target = 0) {
        GameObject* o = child(name, root, {at.x, at.y, 0});
        o->addComponent<engine::BoxCollider2D>()->setSize({0.6f, 0.6f});
        auto* sprite = o->addComponent<engine::SpriteRenderer>();
        sprite->color = {0.9f, 0.2f, 0.2f, 1};
        auto* k = o->addComponent<RailKnob>();
        k->spriteRenderer = sprite;
        k->targetPointIndex = target;
        puzzle->allKnobs.emplace_back(k);
        return k;
    }
    // A null end is allowed here: it makes the rail that the puzzle has to leave out.
    void rail(GameObject* a, GameObject* b) { puzzle->pathSegments.emplace_back(a, b); }
    void withoutCollider(RailKnob* k) { world().destroyImmediate(k->gameObject()->getComponent<engine::BoxCollider2D>()); }
    static Vec2 xy(const GameObject* o) {
        const Vec3 p = o->transform().position();
        return {p.x, p.y};
    }
    static Vec2 xy(const RailKnob* k) { return xy(k->gameObject()); }
    // The finger held on `to` for `n` frames, a hold each frame.
    void pull(Vec2 to, int n) {
        for (int i = 0; i < n; ++i) {
            // One frame before each hold gives it a frame's worth of travel: at 5 units a second
            // that is 1/12 unit, so 30 rounds move a knob up to 2.5.
            frames(1);
            hold(to);
        }
    }
    // `k` pressed where it stands, pulled to `to` for `n` frames and let go.
    void drag(RailKnob* k, Vec2 to, int n = 120) {
        press(k->gameObject(), xy(k));
        pull(to, n);
        // Let go at the knob's own place, not at the finger, which may be far past the rail's end
        // or another knob.
        release(false, xy(k));
    }

    KnobRailsMinigame* puzzle = nullptr;
};

constexpr float kEps = 1e-4f;

TEST_F(KnobRailsTest, TheClosestPointOnARailIsClampedToItsEnds) {
    // As fractions of the 4-unit rail the first three points fall at 0.5, -0.25 and 2.25, the last
    // two clamped to 0 and 1. The short rail's far end is 0.0005 off, five times kEps, so
    // returning it would fail.
    struct Case { Vec3 s, e, p, want; } cases[] = {
        {{0, 0, 0}, {4, 0, 0}, {2, 3, 0}, {2, 0, 0}},
        {{0, 0, 0}, {4, 0, 0}, {-1, 1, 0}, {0, 0, 0}},
        {{0, 0, 0}, {4, 0, 0}, {9, -2, 0}, {4, 0, 0}},
        {{1, 1, 0}, {1, 1.0005f, 0}, {5, 5, 0}, {1, 1, 0}}, // shorter than 0.001: its start
        {{0, 0, 0}, {0, 0, 2}, {0, 1, 1}, {0, 0, 1}},       // in three dimensions
    };
    for (const Case& c : cases)
        EXPECT_LT((KnobRailsMinigame::GetClosestPointOnLineSegment(c.s, c.e, c.p) - c.want).length(), kEps)
            << c.p.x << " " << c.p.y;
}

TEST_F(KnobRailsTest, ThePointListKeepsFirstAppearancesAndTheChainFollowsTheAuthoredRails) {
    GameObject* chain = child("Chain", root);
    GameObject* a = point("A", {-2, 0}, chain);
    GameObject* b = point("B", {0, 0}, chain);
    GameObject* c = point("C", {2, 0}, chain);
    GameObject* d = point("D", {2, 2});
    GameObject* e = point("E", {-2, 2});
    // The list grows rail by rail: C and D from the first, then B and A from the second in that
    // rail's order. E does not enter, as its one rail lacks an end, and the chain's B-C brings no
    // new point.
    rail(c, d);
    rail(b, a);        // the chain's A-B the other way round: not added again
    rail(e, nullptr);  // an end unset: left out
    puzzle->pathPointsParent = chain;
    puzzle->autoGenerateLinearSegments = true;
    knob("K", {2, 2}, 1);
    open(puzzle);
    ASSERT_EQ(puzzle->pathSegments.size(), 4u);
    EXPECT_EQ(puzzle->pathSegments[3], PathSegment(b, c)) << "B-C comes after the authored rails";
    const std::vector<GameObject*> want{c, d, b, a};
    ASSERT_EQ(puzzle->allPathPoints.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(puzzle->allPathPoints[i].get(), want[i]) << i;

    restart();
    GameObject* chain2 = child("Chain", root);
    point("A", {-2, 0}, chain2);
    point("B", {0, 0}, chain2);
    rail(point("P", {0, 2}), point("Q", {2, 2}));
    puzzle->pathPointsParent = chain2; // the switch off: no chain
    knob("K", {0, 2}, 1);
    open(puzzle);
    EXPECT_EQ(puzzle->pathSegments.size(), 1u);
    EXPECT_EQ(puzzle->allPathPoints.size(), 2u);
}

TEST_F(KnobRailsTest, AKnobFollowsTheFingerAtMostFiveUnitsASecondAndStopsAtTheRailsEnd) {
    rail(point("A", {0, 0}), point("B", {4, 0}));
    RailKnob* k = knob("K", {0.1f, 0.2f}, 1);
    open(puzzle);
    EXPECT_LT((xy(k) - Vec2{0, 0}).length(), kEps) << "put on the nearest point at wake";
    press(k->gameObject());
    // The finger's nearest point on the rail is B, so without the cap the knob would jump 4 units;
    // 30 frames at 5 a second take it 2.5.
    pull({40, 3}, 30); // half a second, the finger far off
    EXPECT_NEAR(xy(k).x, 2.5f, 0.02f);
    EXPECT_NEAR(xy(k).y, 0, kEps) << "on the rail";
    // 60 frames allow 5 units where 1.5 remain, so the knob is held by the end and not by the cap.
    pull({40, 3}, 60);
    EXPECT_LT((xy(k) - Vec2{4, 0}).length(), kEps) << "at the end, with nowhere to turn";
    pull({4, 10}, 30);
    EXPECT_LT((xy(k) - Vec2{4, 0}).length(), kEps);
    release(false);
    EXPECT_FALSE(puzzle->isAnimationActive) << "the back button is never held";
}

TEST_F(KnobRailsTest, AtAJunctionTheBranchBestAlignedWithThePullIsTakenTheEarlierOnATie) {
    struct Branch { const char* name; Vec2 end; };
    // A score is the cosine between branch and pull. With the finger at (3, 1) from J, E scores
    // 0.95 and N 0.32; at (3, 0.5) N scores 0.16 and is refused. P and Q both score 0.89 for (4,
    // 0), which leaves the choice to rail order.
    struct Case {
        std::vector<Branch> branches;
        Vec2 finger;
        Vec2 ends; // where the knob comes to rest
    } cases[] = {
        // N scores above 0.3 too: once on E the knob keeps to it and does not flip between them
        {{{"N", {0, 2}}, {"E", {2, 0}}, {"S", {0, -2}}}, {3, 1}, {2, 0}},
        {{{"N", {0, 2}}, {"E", {2, 0}}, {"S", {0, -2}}}, {1, 3}, {0, 2}},
        {{{"N", {0, 2}}, {"E", {2, 0}}, {"S", {0, -2}}}, {1, -3}, {0, -2}},
        {{{"P", {2, 1}}, {"Q", {2, -1}}}, {4, 0}, {2, 1}}, // equally aligned: the first listed
        {{{"Q", {2, -1}}, {"P", {2, 1}}}, {4, 0}, {2, -1}},
        {{{"N", {0, 2}}}, {3, 0.5f}, {0, 0}}, // a score of 0.3 or less: no turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finger.x);
        SCOPED_TRACE(c.finger.y);
        restart();
        puzzle->showReachableSegments = true;
        GameObject* j = point("J", {0, 0});
        rail(point("W", {-2, 0}), j);
        // Added in the listed order, which the two tie cases swap to show that it decides.
        for (const Branch& b : c.branches) rail(j, point(b.name, b.end));
        RailKnob* k = knob("K", {-2, 0}, 1);
        open(puzzle);
        press(k->gameObject());
        pull(c.finger, 90);
        EXPECT_LT((xy(k) - c.ends).length(), kEps) << "rests at " << xy(k).x << " " << xy(k).y;
        // A case that ends on J took no branch, so its list stays empty; with three branches it
        // holds W-J and all three, 4 in all.
        const bool turned = (c.ends - Vec2{0, 0}).length() > kEps;
        EXPECT_EQ(puzzle->debugReachableSegments.size(), turned ? c.branches.size() + 1 : 0u)
            << "the rail turned into and every rail sharing its ends";
        release(false);
        EXPECT_TRUE(puzzle->debugReachableSegments.empty());
    }
}

TEST_F(KnobRailsTest, RailsJoinOnlyWhereTheyShareAPointObject) {
    rail(point("A", {-2, 0}), point("B", {0, 0}));
    rail(point("B2", {0, 0}), point("C", {2, 0})); // the same place, another object
    // The points number A 0, B 1, B2 2, C 3, so the knob wants C. It lies straight ahead, so a
    // join by position would carry the knob on to it.
    RailKnob* k = knob("K", {-2, 0}, 3);
    open(puzzle);
    press(k->gameObject());
    pull({2, 0}, 90);
    EXPECT_LT((xy(k) - Vec2{0, 0}).length(), kEps) << "stays at the end of its own rail";
}

TEST_F(KnobRailsTest, AKnobStopsShortOfAnotherAndMovesAgainWhenPulledAway) {
    rail(point("A", {0, 0}), point("B", {6, 0}));
    RailKnob* a = knob("A", {0, 0}, 1);
    RailKnob* b = knob("B", {6, 0}, 0);
    open(puzzle);
    // Moved after opening, as a knob that is off the points when the puzzle wakes is put on the
    // nearest one.
    b->transform().setPosition({3, 0, 0}); // off the points, on the rail
    press(a->gameObject());
    // From 3 apart, 27 steps of 1/12 bring A to 2.25 and the gap to 0.75; the 28th would leave
    // 0.67 and is refused.
    pull({6, 0}, 90);
    const float gap = (xy(b) - xy(a)).length();
    EXPECT_GE(gap, 0.7f);
    EXPECT_LT(gap, 0.7f + 5.0f / 60 + kEps) << "refused only at the step that would end too close";
    pull({0, 0}, 90);
    EXPECT_LT((xy(a) - Vec2{0, 0}).length(), kEps) << "pulled the other way it moves again";
    release(false);
}

TEST_F(KnobRailsTest, ALetGoKnobRestsOnAPointWithinPathSnapDistanceUnlessThatCrowdsAnother) {
    // The distance has to be under 0.3: 0.29 snaps, 0.3 itself does not, and 3.71 is 0.29 from B.
    struct Case { float x, rests; } cases[] = {{0.29f, 0}, {0.3f, 0.3f}, {3.71f, 4}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        restart();
        rail(point("A", {0, 0}), point("B", {4, 0}));
        RailKnob* k = knob("K", {0, 0}, 1);
        open(puzzle);
        k->transform().setPosition({c.x, 0, 0});
        // Pressed and let go without a hold, so any movement comes from the release.
        press(k->gameObject());
        release(false);
        EXPECT_NEAR(xy(k).x, c.rests, kEps);
    }

    // B comes up behind A, which rests 0.6 from point P; a snap onto P would leave
    // them 0.6 apart, where neither could move: B stays where it was let go
    restart();
    GameObject* p = point("P", {0, 0});
    rail(point("L", {-3, 0}), p);
    rail(p, point("R", {3, 0}));
    RailKnob* a = knob("A", {3, 0}, 2);
    RailKnob* b = knob("B", {-3, 0}, 1);
    b->snapDistance = 0.05f; // where B stops is short of its home point
    open(puzzle);
    a->transform().setPosition({0.6f, 0, 0});
    // B starts 3.6 from A; 34 steps of 1/12 take it to -0.17 with a gap of 0.77, and a 35th would
    // leave 0.68. P is then 0.17 away, inside the snap range, but resting there would make the gap
    // 0.6.
    drag(b, {3, 0});
    EXPECT_GT((xy(b) - Vec2{0, 0}).length(), 0.05f) << "B jumped onto P";
    EXPECT_GE((xy(a) - xy(b)).length(), 0.7f);
    // A has to go first: B could not reach P while A stands 0.6 from it.
    drag(a, {3, 0});
    EXPECT_LT((xy(a) - Vec2{3, 0}).length(), kEps) << "A still moves";
    drag(b, {0, 0});
    EXPECT_LT((xy(b) - Vec2{0, 0}).length(), kEps) << "and B comes onto P";
}

TEST_F(KnobRailsTest, TheReleaseThatPutsTheLastKnobHomeFinishesOnceAndPressesAreIgnoredAfter) {
    GameObject* a = point("A", {0, 0});
    GameObject* b = point("B", {3, 0});
    GameObject* c = point("C", {3, 3});
    rail(a, b);
    rail(b, c);
    RailKnob* one = knob("One", {0, 0}, 1); // wants B
    RailKnob* two = knob("Two", {3, 0}, 2); // wants C
    open(puzzle);
    // Two stands on B, so One stops at 2.25, a gap of 0.75, and is let go short of its target.
    drag(one, {2.5f, 0}, 60); // not home: no finish
    EXPECT_EQ(completed, 0);
    drag(one, {0, 0});
    drag(two, {3, 3});
    EXPECT_EQ(completed, 0) << "one knob home is not enough";
    press(one->gameObject());
    // One stands on B after this pull with Two on C, yet a held knob does not finish the puzzle.
    pull({3, 0}, 60);
    EXPECT_EQ(completed, 0) << "judged at the release";
    release(false);
    frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(puzzle->solved());
    hub->Skip();
    frames(2);
    EXPECT_EQ(completed, 1) << "a skip after the solve does nothing more";
    press(one->gameObject());
    EXPECT_FALSE(puzzle->draggedKnob.get()) << "a finished puzzle takes no press";
}

TEST_F(KnobRailsTest, ASkipFinishesWithTheKnobsWhereTheyAre) {
    rail(point("A", {0, 0}), point("B", {3, 0}));
    RailKnob* k = knob("K", {0, 0}, 1);
    open(puzzle);
    hub->Skip();
    frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_LT((xy(k) - Vec2{0, 0}).length(), kEps);
}

TEST_F(KnobRailsTest, AKnobHeldAsTheCloseUpClosesIsLetGoThere) {
    rail(point("A", {0, 0}), point("B", {3, 0}));
    RailKnob* k = knob("K", {0, 0}, 1);
    open(puzzle);
    press(k->gameObject());
    // 34 steps of 1/12 leave 0.17 to B, under the 0.3 that a release snaps over.
    pull({3, 0}, 34); // 2.83 along: within reach of B
    // No frame runs before the next two checks, so the closing itself has to release the knob.
    root->setActive(false);
    EXPECT_LT((xy(k) - Vec2{3, 0}).length(), kEps) << "let go, it rests on B";
    EXPECT_FALSE(puzzle->draggedKnob.get());
    root->setActive(true);
    // The solve happened as the puzzle went inactive, so its completion is looked for once it is
    // open again and has had a frame.
    frames(1);
    EXPECT_EQ(completed, 1) << "the solve at the closing reaches the room's task";
}

TEST_F(KnobRailsTest, ASecondPressOnNothingLeavesNoKnobToDrag) {
    rail(point("A", {0, 0}), point("B", {3, 0}));
    RailKnob* k = knob("K", {0, 0}, 1);
    open(puzzle);
    press(child("Plain", root)); // a collider-less object is no hit
    // 30 frames would take a held knob 2.5 units, so standing still shows that none is held.
    pull({3, 0}, 30);
    EXPECT_LT((xy(k) - Vec2{0, 0}).length(), kEps);
    GameObject* board = child("Board", root);
    board->addComponent<engine::BoxCollider2D>();
    press(board); // a hit on something that is no knob
    pull({3, 0}, 30);
    EXPECT_LT((xy(k) - Vec2{0, 0}).length(), kEps);
}

TEST_F(KnobRailsTest, DataThatCannotBeSolvedIsReportedAtWake) {
    struct Case {
        const char* name;
        std::function<void(KnobRailsTest&)> build;
        const char* says; // empty: nothing to report
    } cases[] = {
        {"sound", [](KnobRailsTest& t) {
             t.rail(t.point("A", {0, 0}), t.point("B", {3, 0}));
             t.knob("K", {0, 0}, 1);
         }, ""},
        {"knobs too close", [](KnobRailsTest& t) {
             t.rail(t.point("A", {0, 0}), t.point("B", {3, 0}));
             t.knob("K", {0, 0}, 1);
             t.knob("L", {0.6f, 0}, 0);
         }, "K and L start closer than 0.7 and cannot move"},
        {"target outside the list", [](KnobRailsTest& t) {
             t.rail(t.point("A", {0, 0}), t.point("B", {3, 0}));
             // A and B are points 0 and 1, so 2 is one past the end.
             t.knob("K", {0, 0}, 2);
         }, "K wants point 2 of 2"},
        {"negative target", [](KnobRailsTest& t) {
             t.rail(t.point("A", {0, 0}), t.point("B", {3, 0}));
             t.knob("K", {0, 0}, -1);
         }, "K wants point -1"},
        {"one target for two", [](KnobRailsTest& t) {
             t.rail(t.point("A", {0, 0}), t.point("B", {3, 0}));
             t.knob("K", {0, 0}, 1);
             t.knob("L", {3, 0}, 1);
         }, "K and L want targets too close"},
        {"no way there", [](KnobRailsTest& t) {
             t.rail(t.point("A", {0, 0}), t.point("B", {3, 0}));
             t.rail(t.point("C", {0, 3}), t.point("D", {3, 3}));
             // Index 3 is D: a valid point, but on a rail that shares no point with K's.
             t.knob("K", {0, 0}, 3);
         }, "K cannot reach its target"},
        {"no collider", [](KnobRailsTest& t) {
             t.rail(t.point("A", {0, 0}), t.point("B", {3, 0}));
             t.withoutCollider(t.knob("K", {0, 0}, 1));
         }, "K has no collider"},
        {"no rails", [](KnobRailsTest& t) {
             t.rail(t.point("A", {0, 0}), nullptr);
             t.knob("K", {0, 0}, 0);
         }, "no rail has both its ends"},
        {"no speed", [](KnobRailsTest& t) {
             t.rail(t.point("A", {0, 0}), t.point("B", {3, 0}));
             t.knob("K", {0, 0}, 1);
             t.puzzle->maxMoveSpeed = 0;
         }, "maxMoveSpeed 0 never moves a knob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.build(*this);
        // Capture starts after the data is built and before opening, so it holds what the waking
        // puzzle reports.
        engine::LogCapture log;
        open(puzzle);
        if (*c.says) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, std::string("Lock: cannot be solved, only skipped: ") + c.says));
        } else {
            EXPECT_FALSE(log.contains(engine::LogLevel::Error, "cannot be solved"));
        }
    }
}

TEST_F(KnobRailsTest, TheAuthoringAidAddsOnlyTheRailsThatAreNotThereYet) {
    GameObject* a = point("A", {0, 0});
    GameObject* b = point("B", {3, 0});
    GameObject* c = point("C", {0, 3});
    rail(b, a);
    auto* helper = a->addComponent<game::PathSegmentHelper>();
    helper->connectedPoints = {b, c, nullptr};
    // Run twice: the first call adds A-C and passes over B-A, which counts as A-B, and over the
    // null; the second finds both rails there.
    helper->SyncToController(puzzle);
    helper->SyncToController(puzzle);
    ASSERT_EQ(puzzle->pathSegments.size(), 2u);
    EXPECT_EQ(puzzle->pathSegments[1], PathSegment(a, c));
    helper->SyncToController(nullptr);
    EXPECT_EQ(puzzle->pathSegments.size(), 2u);
}

TEST_F(KnobRailsTest, AHighlightedKnobShowsItsHighlightAndThenItsOwnColourAgain) {
    rail(point("A", {0, 0}), point("B", {3, 0}));
    RailKnob* k = knob("K", {0, 0}, 1);
    k->highlightColor = {0.2f, 1, 0.2f, 1};
    open(puzzle);
    frames(1);
    k->SetHighlighted(true);
    EXPECT_EQ(k->spriteRenderer->color, (engine::Color{0.2f, 1, 0.2f, 1}));
    k->SetHighlighted(false);
    // The colour that knob() gave the sprite before the puzzle opened.
    EXPECT_EQ(k->spriteRenderer->color, (engine::Color{0.9f, 0.2f, 0.2f, 1}));
}

} // namespace
