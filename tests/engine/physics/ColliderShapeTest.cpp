// Each collider kind under point and ray tests, with offsets, rotation,
// scale (also through parents and mirrored), and shapes that change or move
// in the same frame as the query.

#include "PhysicsTestUtil.h"

#include "engine/core/World.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <cmath>
#include <numbers>

using namespace physicstest;

namespace {

// Absolute tolerance for coordinates, distances and normals, which pass through sines, cosines and
// scales in float.
constexpr float kEps = 1e-4f;

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
}

// A U of 3 by 3, counter-clockwise: a bar up to y = 1, arms of width 1, and a notch over x from 1
// to 2 that is open at the top.
const std::vector<Vec2> kU = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

} // namespace

TEST_F(PhysicsFixture, BoxFollowsOffsetRotationAndPosition) {
    auto* b = box("Box", {3, 4, 0}, {2, 1});
    b->setOffset({1, 0});
    b->transform().setLocalEulerAngles({0, 0, 90});
    // Local x in [0, 2], y in [-0.5, 0.5], turned a quarter: x in [2.5, 3.5], y in [4, 6].
    EXPECT_TRUE(b->overlapPoint({3, 5.9f}));
    EXPECT_TRUE(b->overlapPoint({2.6f, 4.1f}));
    EXPECT_FALSE(b->overlapPoint({3, 6.1f}));
    EXPECT_FALSE(b->overlapPoint({3, 3.9f}));
    EXPECT_FALSE(b->overlapPoint({3.6f, 5}));
    // The same shape through the world-wide query, which has to find the collider by itself.
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({3.4f, 5.5f})), "Box");

    RaycastHit2D down = Physics2D::raycast({3, 10}, {0, -1});
    EXPECT_EQ(nameOf(down), "Box");
    expectNear(down.point, {3, 6}, "point");
    expectNear(down.normal, {0, 1}, "normal");
    EXPECT_NEAR(down.distance, 4, kEps);

    Bounds bounds = b->bounds();
    // The quarter turn takes the offset (1, 0) to (0, 1), so the centre is (3, 5), and it swaps
    // the half sizes 1 and 0.5.
    EXPECT_NEAR(bounds.center.x, 3, kEps);
    EXPECT_NEAR(bounds.center.y, 5, kEps);
    EXPECT_NEAR(bounds.extents.x, 0.5f, kEps);
    EXPECT_NEAR(bounds.extents.y, 1, kEps);
    EXPECT_EQ(b->pieceCount(), 1);
}

TEST_F(PhysicsFixture, BoxTurnedByFortyFiveDegrees) {
    auto* b = box("Box", {3, 4, 0}, {2, 1});
    b->transform().setLocalEulerAngles({0, 0, 45});
    // Cosine and sine of 45 degrees are equal, so (c, c) is the unit vector along the turned box's
    // long axis and (c, -c) the one across it.
    float c = std::cos(std::numbers::pi_v<float> / 4);
    // The box reaches 1 along its long axis and 0.5 across, so 0.9 is inside here, while 0.6
    // across, two lines on, is outside.
    EXPECT_TRUE(b->overlapPoint({3 + 0.9f * c, 4 + 0.9f * c}));   // along the long axis
    EXPECT_FALSE(b->overlapPoint({3.9f, 4}));                     // inside the unturned box only
    EXPECT_FALSE(b->overlapPoint({3 + 0.6f * c, 4 - 0.6f * c}));  // across the short axis
    RaycastHit2D hit = Physics2D::raycast({3, 0}, {0, 1});
    EXPECT_EQ(nameOf(hit), "Box");
    // The vertical through the centre meets the lower long side, 0.5 / cos 45 below the centre.
    expectNear(hit.normal, {c, -c}, "normal");
    EXPECT_NEAR(hit.point.y, 4 - 0.5f / c, kEps);
}

TEST_F(PhysicsFixture, BoxScaledThroughItsParentWithAnOffset) {
    auto* parent = object("Parent");
    parent->transform().setLocalScale({2, 3, 1});
    auto* child = object("Child", {1, 1, 0}, 0, parent);
    auto* b = child->addComponent<BoxCollider2D>();
    // With a box of side 1, the centre is at x = (1 + 0.5) * 2 = 3 and y = 1 * 3 = 3, and the half
    // sizes become 1 and 1.5. The parent's scale acts on the child's position and offset as well
    // as on its size.
    b->setOffset({0.5f, 0});
    // World: x in [2, 4], y in [1.5, 4.5].
    EXPECT_TRUE(b->overlapPoint({3.9f, 4.4f}));
    EXPECT_TRUE(b->overlapPoint({2.1f, 1.6f}));
    EXPECT_FALSE(b->overlapPoint({4.1f, 3}));
    EXPECT_FALSE(b->overlapPoint({3, 1.4f}));
    RaycastHit2D hit = Physics2D::raycast({0, 3}, {1, 0});
    EXPECT_EQ(nameOf(hit), "Child");
    EXPECT_NEAR(hit.distance, 2, kEps);

    // Mirrored: a negative scale flips the offset to the other side.
    child->transform().setLocalScale({-1, 1, 1});
    // Local x in [0, 1], mirrored to [-1, 0], placed at 1: [0, 1]; the parent doubles it: [0, 2].
    Bounds bounds = b->bounds();
    EXPECT_NEAR(bounds.center.x, 1, kEps);
    EXPECT_NEAR(bounds.extents.x, 1, kEps);
    EXPECT_TRUE(b->overlapPoint({1, 3}));
    // This point was inside before the mirroring, so a shape kept from then would fail here.
    EXPECT_FALSE(b->overlapPoint({3, 3}));
}

TEST_F(PhysicsFixture, CircleScalesByTheLargerAxisAndTurnsItsOffset) {
    auto* c = circle("Circle", {0, 0, 0}, 0.5f);
    c->setOffset({1, 0});
    c->transform().setLocalEulerAngles({0, 0, 90});
    c->transform().setLocalScale({2, 4, 1});
    // Centre: offset scaled to (2, 0), turned to (0, 2); radius 0.5 * 4 = 2.
    EXPECT_TRUE(c->overlapPoint({0, 3.9f}));
    EXPECT_FALSE(c->overlapPoint({0, 4.1f}));
    EXPECT_TRUE(c->overlapPoint({1.9f, 2}));
    EXPECT_FALSE(c->overlapPoint({2.1f, 2}));
    // Inside the circle's bounding square but not the circle: from the centre (0, 2) it is 1.5
    // away on both axes, about 2.12 against a radius of 2.
    EXPECT_FALSE(c->overlapPoint({1.5f, 0.5f}));
    RaycastHit2D hit = Physics2D::raycast({-10, 2}, {1, 0});
    EXPECT_EQ(nameOf(hit), "Circle");
    expectNear(hit.point, {-2, 2}, "point");
    expectNear(hit.normal, {-1, 0}, "normal");
    EXPECT_NEAR(hit.distance, 8, kEps);
    // The line runs through the centre (0, 2), so it meets the circle at 45 degrees, 2 / sqrt(2) =
    // sqrt(2) along each axis. The direction is not of unit length, which must not shift the
    // point.
    RaycastHit2D slanted = Physics2D::raycast({10, 12}, {-1, -1});
    EXPECT_EQ(nameOf(slanted), "Circle");
    float r = std::sqrt(2.0f);
    expectNear(slanted.point, {r, 2 + r}, "slanted point");
    expectNear(slanted.normal, {1 / r, 1 / r}, "slanted normal");
    Bounds bounds = c->bounds();
    EXPECT_NEAR(bounds.center.y, 2, kEps);
    EXPECT_NEAR(bounds.extents.x, 2, kEps);
}

TEST_F(PhysicsFixture, ConcavePolygonIsSplitAndItsNotchStaysEmpty) {
    // The same outline in both windings must give the same shape. The second stands 20 units to
    // the right, and each is switched off at the end of its round so that later rays cannot meet
    // it.
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        auto* p = object(clockwise ? "CW" : "CCW", {clockwise ? 20.0f : 0.0f, 0, 0})->addComponent<PolygonCollider2D>();
        std::vector<Vec2> outline = kU;
        if (clockwise) std::reverse(outline.begin(), outline.end());
        p->setPoints(outline);
        float x0 = clockwise ? 20.0f : 0.0f;
        // One convex piece would have to fill the notch, so at least two are needed.
        EXPECT_GE(p->pieceCount(), 2);
        EXPECT_FALSE(p->overlapPoint({x0 + 1.5f, 2}));  // the notch
        EXPECT_TRUE(p->overlapPoint({x0 + 0.5f, 2}));   // left arm
        EXPECT_TRUE(p->overlapPoint({x0 + 2.5f, 2.9f})); // right arm
        EXPECT_TRUE(p->overlapPoint({x0 + 1.5f, 0.5f})); // the bar
        // A point right on the border counts as inside.
        EXPECT_TRUE(p->overlapPoint({x0 + 1.5f, 1.0f})); // on the notch's floor
        EXPECT_FALSE(p->overlapPoint({x0 + 3.1f, 1}));

        // Straight down through the notch onto the bar.
        RaycastHit2D down = Physics2D::raycast({x0 + 1.5f, 5}, {0, -1});
        EXPECT_EQ(nameOf(down), p->gameObject()->name());
        EXPECT_NEAR(down.distance, 4, kEps);
        expectNear(down.normal, {0, 1}, "normal");
        // Across the notch: in at the left arm's outer side, not at an inner cut.
        RaycastHit2D across = Physics2D::raycast({x0 - 1, 2}, {1, 0});
        EXPECT_NEAR(across.distance, 1, kEps);
        expectNear(across.normal, {-1, 0}, "across normal");
        // From inside the notch the nearest wall is the right arm.
        Physics2D::queriesStartInColliders = false;
        RaycastHit2D fromNotch = Physics2D::raycast({x0 + 1.25f, 2}, {1, 0});
        // The ray starts at 1.25 and the right arm's inner wall is at 2.
        EXPECT_NEAR(fromNotch.distance, 0.75f, kEps);
        expectNear(fromNotch.normal, {-1, 0}, "notch normal");
        // The setting is static and shared by the queries, so it is put back before the next
        // round.
        Physics2D::queriesStartInColliders = true;
        p->gameObject()->setActive(false);
    }
}

TEST_F(PhysicsFixture, PolygonTurnedAndMovedWithAnOffset) {
    auto* p = object("U", {10, 0, 0})->addComponent<PolygonCollider2D>();
    p->setPoints(kU);
    // Centres the U, 3 wide, on its own origin in x, so after the half turn it spans 8.5 to 11.5
    // around x = 10.
    p->setOffset({-1.5f, 0});
    p->transform().setLocalEulerAngles({0, 0, 180});
    // Local (x, y) + offset lands at (10 - (x - 1.5), -y).
    EXPECT_FALSE(p->overlapPoint({10, -2}));        // notch centre (1.5, 2)
    // The half turn brings the left arm to the right of the centre: 10 - (0.5 - 1.5) = 11.
    EXPECT_TRUE(p->overlapPoint({11, -2}));          // left arm (0.5, 2)
    EXPECT_TRUE(p->overlapPoint({9, -2.5f}));        // right arm (2.5, 2.5)
    EXPECT_TRUE(p->overlapPoint({10, -0.5f}));       // bar
    RaycastHit2D up = Physics2D::raycast({10, -10}, {0, 1});
    EXPECT_NEAR(up.distance, 9, kEps); // through the (downward) notch onto the bar at y = -1
    expectNear(up.normal, {0, -1}, "normal");

    // Scaled as well: (x, y) + offset lands at (10 - 2 (x - 1.5), -0.5 y), 30 units up.
    auto* q = object("Wide", {10, 30, 0})->addComponent<PolygonCollider2D>();
    q->setPoints(kU);
    q->setOffset({-1.5f, 0});
    q->transform().setLocalEulerAngles({0, 0, 180});
    q->transform().setLocalScale({2, 0.5f, 1});
    EXPECT_FALSE(q->overlapPoint({10, 29}));    // notch centre
    EXPECT_TRUE(q->overlapPoint({12, 29}));     // left arm
    EXPECT_TRUE(q->overlapPoint({8, 28.75f}));  // right arm
    EXPECT_TRUE(q->overlapPoint({10, 29.75f})); // bar
    // The left arm's outer side, x = 0 in the outline, lands at 10 + 2 * 1.5 = 13.
    EXPECT_FALSE(q->overlapPoint({13.1f, 29}));
    RaycastHit2D wideUp = Physics2D::raycast({10, 20}, {0, 1});
    EXPECT_EQ(nameOf(wideUp), "Wide");
    // The notch's floor, y = 1, lands at 30 - 0.5 = 29.5, which is 9.5 above the ray's start.
    EXPECT_NEAR(wideUp.distance, 9.5f, kEps);
}

TEST_F(PhysicsFixture, LargeConvexPolygonIsCutIntoPiecesOfAtMostEight) {
    auto* p = object("Dodecagon")->addComponent<PolygonCollider2D>();
    std::vector<Vec2> outline;
    // A corner every 30 degrees on the unit circle, the first at (1, 0) and the seventh at (-1,
    // 0).
    for (int k = 0; k < 12; ++k) {
        float a = static_cast<float>(k) * std::numbers::pi_v<float> / 6;
        outline.push_back({std::cos(a), std::sin(a)});
    }
    p->setPoints(outline);
    // A cut adds its two ends to both sides, so two pieces share 12 + 2 = 14 corners, which fits
    // within 8 each. One piece would be over the limit.
    EXPECT_EQ(p->pieceCount(), 2);
    for (const ConvexPiece& piece : p->convexPieces()) EXPECT_LE(piece.size(), 8u);
    EXPECT_TRUE(p->overlapPoint({0.95f, 0}));
    EXPECT_TRUE(p->overlapPoint({0, 0.95f}));
    EXPECT_TRUE(p->overlapPoint({-0.9f, -0.2f}));
    // About 0.99 from the centre, but halfway between the corners at 30 and 60 degrees, where the
    // side is only cos 15 = 0.966 away.
    EXPECT_FALSE(p->overlapPoint({0.7f, 0.7f})); // between two corners, past the side
    RaycastHit2D hit = Physics2D::raycast({-5, 0}, {1, 0});
    // Meets the corner at (-1, 0).
    EXPECT_NEAR(hit.distance, 4, kEps);
}

TEST_F(PhysicsFixture, DegenerateShapesTakePartInNothing) {
    auto* flat = object("Flat")->addComponent<PolygonCollider2D>();
    // Three points on one line enclose no area. The others fail likewise: an edge of one point, a
    // box without height, a circle without radius and a box whose scale flattens it.
    flat->setPoints({{0, 0}, {1, 1}, {2, 2}});
    auto* single = object("Single")->addComponent<EdgeCollider2D>();
    single->setPoints({{0, 0}});
    auto* thin = box("Thin", {0, 0, 0}, {2, 0});
    auto* dot = circle("Dot", {0, 0, 0}, 0);
    auto* squashed = box("Squashed", {0, 0, 0}, {1, 1});
    squashed->transform().setLocalScale({1, 0, 1});
    for (Collider2D* c : std::vector<Collider2D*>{flat, single, thin, dot, squashed}) {
        EXPECT_EQ(c->pieceCount(), 0) << c->gameObject()->name();
        EXPECT_EQ(c->bounds().extents, (Vec3{0, 0, 0}));
    }
    EXPECT_TRUE(Physics2D::overlapPointAll({0, 0}, Physics2D::AllLayers).empty());
    EXPECT_TRUE(Physics2D::overlapCircleAll({0, 0}, 5, Physics2D::AllLayers).empty());
    // The ray falls 0.1 per unit and so passes through the origin, which all five shapes would
    // touch if they counted.
    EXPECT_TRUE(Physics2D::raycastAll({-5, 0.5f}, {1, -0.1f}).empty());
    // Given a size again, it is back.
    squashed->transform().setLocalScale({1, 1, 1});
    // The component stayed known to the physics while it had no pieces; a change of scale alone
    // brings it back, without adding or enabling it again.
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({0, 0})), "Squashed");
}

TEST_F(PhysicsFixture, SelfIntersectingOutlineStillGivesConvexPieces) {
    auto* star = object("Star")->addComponent<PolygonCollider2D>();
    std::vector<Vec2> outline;
    for (int k = 0; k < 5; ++k) {
        // Steps of 144 degrees visit every second corner of a regular pentagon, so the five sides
        // cross each other.
        float a = static_cast<float>(90 + k * 144) * std::numbers::pi_v<float> / 180;
        outline.push_back({std::cos(a), std::sin(a)});
    }
    star->setPoints(outline);
    // The outline is kept as it was given; only the pieces derived from it are changed to be
    // convex.
    ASSERT_EQ(star->points().size(), 5u);
    EXPECT_GE(star->pieceCount(), 1);
    for (const ConvexPiece& piece : star->convexPieces()) {
        EXPECT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), 8u);
        // Pieces must come out wound the same way and with an area, whatever the outline does.
        EXPECT_GT(signedArea2(piece), 0);
    }
}

TEST_F(PhysicsFixture, EdgeIsHitByRaysAndAreasButContainsNoPoint) {
    auto* e = object("Edge", {5, 5, 0})->addComponent<EdgeCollider2D>();
    e->setPoints({{-1, 0}, {1, 0}, {1, 2}});
    e->setOffset({0, 1});
    e->transform().setLocalScale({2, 2, 1});
    // World: (3, 7) - (7, 7) - (7, 11).
    EXPECT_EQ(e->pieceCount(), 2);
    // The point lies right on the first segment, yet an edge has no inside. Polygons differ, as
    // their border counts.
    EXPECT_FALSE(e->overlapPoint({5, 7}));
    EXPECT_EQ(Physics2D::overlapPoint({5, 7}), nullptr);

    RaycastHit2D up = Physics2D::raycast({5, 0}, {0, 1});
    EXPECT_EQ(nameOf(up), "Edge");
    expectNear(up.point, {5, 7}, "up point");
    expectNear(up.normal, {0, -1}, "up normal");
    RaycastHit2D down = Physics2D::raycast({5, 10}, {0, -1}); // both sides
    expectNear(down.point, {5, 7}, "down point");
    // The normal faces the side the ray came from, so it is the reverse of the one seen from
    // below.
    expectNear(down.normal, {0, 1}, "down normal");
    RaycastHit2D left = Physics2D::raycast({10, 9}, {-1, 0});
    EXPECT_NEAR(left.distance, 3, kEps);
    expectNear(left.normal, {1, 0}, "left normal");

    // The circle's centre is 0.5 below the segment at y = 7, so radius 0.6 reaches it and 0.4 does
    // not.
    EXPECT_EQ(nameOf(Physics2D::overlapCircle({5, 6.5f}, 0.6f)), "Edge");
    EXPECT_EQ(Physics2D::overlapCircle({5, 6.5f}, 0.4f), nullptr);
    // The box argument is a full size: 1.2 around 6.5 spans 5.9 to 7.1 and crosses the upright
    // segment at x = 7. Around 6.0 it ends at 6.6. In y both cover 8.5 to 9.5, clear of the level
    // segment.
    EXPECT_EQ(nameOf(Physics2D::overlapBox({6.5f, 9}, {1.2f, 1}, 0)), "Edge");
    EXPECT_EQ(Physics2D::overlapBox({6.0f, 9}, {1.2f, 1}, 0), nullptr);
}

// No frame runs between a change and the query after it until loop.frame() near the end, so each
// query has to take up pending moves and field changes by itself.
TEST_F(PhysicsFixture, ACollidersMoveInTheSameFrameIsSeenByTheNextQuery) {
    auto* b = box("Mover", {0, 0, 0});
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({0, 0})), "Mover");

    b->transform().setPosition({10, 0, 0});
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({10, 0})), "Mover");
    EXPECT_EQ(nameOf(Physics2D::raycast({0, 0}, {1, 0})), "Mover");

    // Through a parent.
    auto* parent = object("Parent");
    // Keeping the world placement leaves the box at (10, 0); as the parent is still at the origin,
    // its local position is (10, 0) too.
    b->gameObject()->setParent(parent, true);
    parent->transform().setPosition({0, 5, 0});
    EXPECT_EQ(Physics2D::overlapPoint({10, 0}), nullptr);
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({10, 5})), "Mover");
    // The turn is about the parent at (0, 5), so the child's (10, 0) becomes (0, 10) above it.
    parent->transform().setLocalEulerAngles({0, 0, 90}); // the child swings to (0, 15)
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({0, 15})), "Mover");
    parent->transform().setLocalScale({0.5f, 0.5f, 1}); // ... and in to (0, 10)
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({0, 10})), "Mover");
    // The scale shrinks the box itself as well as its distance: a side of 1 becomes 0.5, which
    // ends at y = 10.25.
    EXPECT_EQ(Physics2D::overlapPoint({0, 10.3f}), nullptr);

    // Reparenting without keeping the world placement moves it too.
    b->gameObject()->setParent(nullptr, false);
    // The local position (10, 0) now counts as the world position, and the parent's turn and scale
    // no longer apply.
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({10, 0})), "Mover");

    // Field changes: size, offset.
    b->setSize({4, 4});
    // Size 4 reaches 2 from the centre at x = 10, so this corner region is newly covered.
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({11.9f, 1.9f})), "Mover");
    b->setOffset({-10, 0});
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({0, 0})), "Mover");
    EXPECT_EQ(Physics2D::overlapPoint({10, 0}), nullptr);

    auto* c = circle("Ball", {20, 0, 0}, 0.5f);
    // The ball ends at 20.5 with its first radius and at 22 with the next.
    EXPECT_EQ(Physics2D::overlapPoint({21.5f, 0}), nullptr);
    c->setRadius(2);
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({21.5f, 0})), "Ball");

    auto* p = object("Poly", {30, 0, 0})->addComponent<PolygonCollider2D>();
    EXPECT_EQ(Physics2D::overlapPoint({32, 0}), nullptr);
    p->setPoints({{0, -1}, {3, -1}, {3, 1}, {0, 1}});
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({32, 0})), "Poly");

    // And the next frame too.
    loop.frame();
    // A frame without changes must not lose or move the shape; the move after it must be seen as
    // before.
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({32, 0})), "Poly");
    p->transform().translate({0, 100, 0});
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({32, 100})), "Poly");
}

TEST_F(PhysicsFixture, ColliderOnlyMovedWhileDisabledIsFoundAtItsNewPlace) {
    auto* b = box("Sleeper", {0, 0, 0});
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({0, 0})), "Sleeper");
    b->setEnabled(false);
    // Moved while it takes no part in queries. Enabling has to place it by its present transform,
    // not by where it was last found, which the last two checks tell apart.
    b->transform().setPosition({5, 5, 0});
    EXPECT_EQ(Physics2D::overlapPoint({5, 5}), nullptr);
    b->setEnabled(true);
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({5, 5})), "Sleeper");
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsFixture, ThePhysicsOfTheLoopsWorldRunsInItsPhysicsPhase) {
    box("Any", {0, 0, 0});
    PhysicsWorld2D& physics = PhysicsWorld2D::of(world());
    EXPECT_TRUE(physics.hooked());
    // The physics looked up from the fixture's world must be the very object the static queries
    // use, not a second one.
    EXPECT_EQ(&physics, PhysicsWorld2D::current());
    EXPECT_EQ(physics.colliderCount(), 1u);
    EXPECT_EQ(&physics.world(), &world());
}

// --- the decomposition itself ------------------------------------------------------

namespace {

// Even-odd rule: a ray to the right flips the result at each side it crosses. j trails i and
// starts at the last point, so the closing side counts. The test on y is half open, so a shared
// corner is not counted twice, and level sides are skipped, which keeps the divisor from being
// zero.
bool insideOutline(Vec2 p, const std::vector<Vec2>& poly) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The point must lie to the left of every side or on it, which holds only for convex pieces wound
// counter-clockwise. The border belongs to the piece.
bool insidePiece(Vec2 p, const ConvexPiece& piece) {
    for (size_t i = 0; i < piece.size(); ++i) {
        Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
    }
    return true;
}

struct Outline {
    const char* name;
    std::vector<Vec2> points;
};

std::vector<Outline> outlines() {
    std::vector<Outline> out;
    out.push_back({"U", kU});
    out.push_back({"L", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}});
    std::vector<Vec2> comb{{0, 0}, {9, 0}};
    // Runs from right to left, one tooth per t. For t = 4 the top goes from 9 to 8.5, drops to y =
    // 1 and follows the floor to 7.8, from where a slanted side climbs to the next top at 7. The
    // last tooth has no floor point, since the outline closes along the left side.
    for (int t = 4; t >= 0; --t) {
        comb.push_back({static_cast<float>(t) * 2.0f + 1, 3});
        comb.push_back({static_cast<float>(t) * 2.0f + 0.5f, 3});
        comb.push_back({static_cast<float>(t) * 2.0f + 0.5f, 1});
        if (t > 0) comb.push_back({static_cast<float>(t) * 2.0f - 0.2f, 1});
    }
    comb.push_back({0, 3});
    out.push_back({"comb", comb});
    std::vector<Vec2> spiky;
    for (int k = 0; k < 24; ++k) {
        // Radii alternate between 3 and 1 every 15 degrees, which makes 12 tips with an inward
        // corner between each two.
        float a = static_cast<float>(k) * std::numbers::pi_v<float> / 12, r = k % 2 ? 1.0f : 3.0f;
        spiky.push_back({r * std::cos(a), r * std::sin(a)});
    }
    out.push_back({"24-point star", spiky});
    // Star-shaped outlines with pseudo-random radii (simple by construction).
    uint32_t seed = 12345;
    for (int s = 0; s < 6; ++s) {
        std::vector<Vec2> pts;
        int n = 6 + s * 5;
        for (int k = 0; k < n; ++k) {
            // A fixed seed and unsigned arithmetic that wraps give the same outlines on each run,
            // so a failure can be repeated.
            seed = seed * 1664525u + 1013904223u;
            // The shift leaves 24 bits, which a float holds exactly; divided by 2^24 they give a
            // fraction below 1, and so a radius from 0.5 up to about 3.
            float r = 0.5f + static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.5f;
            // The angles only grow, over one full turn around the origin, so no two sides can
            // cross whatever the radii are.
            float a = static_cast<float>(k) * 2 * std::numbers::pi_v<float> / static_cast<float>(n);
            pts.push_back({r * std::cos(a), r * std::sin(a)});
        }
        out.push_back({"random star", pts});
    }
    return out;
}

} // namespace

TEST(ConvexDecomposition, PiecesAreConvexSmallAndCoverExactlyTheOutline) {
    for (const Outline& o : outlines()) {
        SCOPED_TRACE(std::string(o.name) + " of " + std::to_string(o.points.size()) + " points");
        auto pieces = decomposeConvex(o.points, 8);
        ASSERT_FALSE(pieces.empty());
        float total = 0;
        for (const ConvexPiece& piece : pieces) {
            ASSERT_GE(piece.size(), 3u);
            ASSERT_LE(piece.size(), 8u);
            for (size_t i = 0; i < piece.size(); ++i) {
                // Three corners in a row, wrapping at the end, must turn left. The strict
                // comparison also rejects a corner on a straight line.
                Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
                EXPECT_GT((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), 0) << "not convex";
            }
            total += signedArea2(piece);
        }
        // Pieces that overlap or leave a gap would change the sum. The outline's absolute value
        // lets it be wound either way, and the tolerance of 0.1 percent grows with its area.
        EXPECT_NEAR(total, std::fabs(signedArea2(o.points)), 1e-3f * std::fabs(signedArea2(o.points)));
        // Every sample point is in a piece exactly when it is in the outline.
        for (float x = -3.05f; x < 10; x += 0.13f)
            for (float y = -3.05f; y < 5; y += 0.17f) {
                // The two tests differ on a border, which a piece owns in full and the outline
                // only in part. A changed grid or outline must keep the samples off the sides, or
                // this comparison can fail for correct pieces.
                Vec2 p{x, y};
                bool inPiece = false;
                for (const ConvexPiece& piece : pieces) inPiece = inPiece || insidePiece(p, piece);
                ASSERT_EQ(inPiece, insideOutline(p, o.points)) << "at " << x << ", " << y;
            }
    }
}

TEST(ConvexDecomposition, MergesTrianglesBackIntoFewPieces) {
    EXPECT_EQ(decomposeConvex({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}).size(), 2u); // L: two boxes
    // One box for the bar and one for each arm.
    EXPECT_LE(decomposeConvex(kU).size(), 3u);
    EXPECT_EQ(decomposeConvex({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).size(), 1u);
    // Repeated and straight-through points are dropped.
    auto square = decomposeConvex({{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    ASSERT_EQ(square.size(), 1u);
    EXPECT_EQ(square[0].size(), 4u);
    // Fewer than three points, or points all on one line as below, enclose nothing and give an
    // empty list, not a flat piece.
    EXPECT_TRUE(decomposeConvex({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(decomposeConvex({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
}
