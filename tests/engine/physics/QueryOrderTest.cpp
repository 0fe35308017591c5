// Which colliders the queries find, and in which order: layer masks, trigger
// switch, disabled / inactive / destroyed colliders, and the documented
// tie-breaks (distance, then z, then creation sequence).

#include "PhysicsTestUtil.h"

#include "engine/core/World.h"

#include <cmath>

using namespace physicstest;

namespace {

// Colliders that all contain the origin, made in this order:
//   Back    box     layer 0  z  0
//   Ring    circle  layer 3  z  0
//   Ignored box     layer 2  z  0   ("Ignore Raycast")
//   Front   polygon layer 5  z -1   (nearer the camera)
//   Sensor  box     layer 0  z  0   trigger
//   Off     box     layer 0  z  0   disabled
//   Hidden  box     layer 0  z  0   object inactive
//   Deep    circle  layer 3  z  2
//   Line    edge    layer 0  z  0   through the origin (contains no point)
//   Far     box     layer 0  at (10, 0)
struct StackedScene : PhysicsFixture {
    void SetUp() override {
        PhysicsFixture::SetUp();
        box("Back", {0, 0, 0}, {2, 2}, 0);
        circle("Ring", {0, 0, 0}, 1.0f, 3);
        box("Ignored", {0, 0, 0}, {1, 1}, 2);
        auto* front = object("Front", {0, 0, -1}, 5)->addComponent<PolygonCollider2D>();
        front->setPoints({{-1, -1}, {1, -1}, {0, 1}});
        box("Sensor", {0, 0, 0}, {1, 1}, 0)->isTrigger = true;
        box("Off", {0, 0, 0}, {1, 1}, 0)->setEnabled(false);
        auto* hidden = box("Hidden", {0, 0, 0}, {1, 1}, 0);
        hidden->gameObject()->setActive(false);
        circle("Deep", {0, 0, 2}, 0.5f, 3);
        auto* line = object("Line")->addComponent<EdgeCollider2D>();
        line->setPoints({{-1, 0}, {1, 0}});
        box("Far", {10, 0, 0});
    }
};

struct MaskCase {
    const char* name;
    uint32_t mask;
    bool hitTriggers;
    std::vector<std::string> expected;
};

const std::vector<MaskCase> kMaskCases = {
    {"default layers skip Ignore Raycast", Physics2D::DefaultRaycastLayers, true,
     {"Front", "Back", "Ring", "Sensor", "Deep"}},
    {"all layers", Physics2D::AllLayers, true, {"Front", "Back", "Ring", "Ignored", "Sensor", "Deep"}},
    {"only layer 3", 1u << 3, true, {"Ring", "Deep"}},
    {"only layer 0", 1u << 0, true, {"Back", "Sensor"}},
    {"only layer 0 without triggers", 1u << 0, false, {"Back"}},
    {"only Ignore Raycast", Physics2D::IgnoreRaycastLayer, true, {"Ignored"}},
    {"layers 2 and 5", (1u << 2) | (1u << 5), true, {"Front", "Ignored"}},
    {"default layers without triggers", Physics2D::DefaultRaycastLayers, false, {"Front", "Back", "Ring", "Deep"}},
    {"empty mask", 0, true, {}},
    {"a layer nobody uses", 1u << 31, true, {}},
};

} // namespace

TEST_F(StackedScene, PointQueriesFollowMasksAndTheTriggerSwitchInADocumentedOrder) {
    for (const MaskCase& c : kMaskCases) {
        SCOPED_TRACE(c.name);
        Physics2D::queriesHitTriggers = c.hitTriggers;
        EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0}, c.mask)), c.expected);

        // The single queries return the first of the list.
        std::string first = c.expected.empty() ? "<none>" : c.expected.front();
        EXPECT_EQ(nameOf(Physics2D::overlapPoint({0, 0}, c.mask)), first);
        RaycastHit2D hit = Physics2D::raycast({0, 0}, {0, 0}, Physics2D::Infinity, c.mask);
        EXPECT_EQ(nameOf(hit), first);
        if (hit) {
            EXPECT_EQ(hit.point, (Vec2{0, 0}));
            EXPECT_EQ(hit.normal, (Vec2{0, 0}));
            EXPECT_EQ(hit.distance, 0.0f);
        }
        // A zero-length ray is the same point test, whatever its direction.
        EXPECT_EQ(nameOf(Physics2D::raycast({0, 0}, {1, 0}, 0.0f, c.mask)), first);
        EXPECT_EQ(names(Physics2D::raycastAll({0, 0}, {0, 0}, Physics2D::Infinity, c.mask)), c.expected);
    }
}

TEST_F(StackedScene, ReEnabledAndReactivatedCollidersJoinAgainAndDestroyedOnesLeave) {
    GameObject* hidden = nullptr;
    world().forEachRoot([&](GameObject* r) {
        if (r->name() == "Hidden") hidden = r;
    });
    ASSERT_NE(hidden, nullptr);
    hidden->setActive(true);
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0}, 1u << 0)), (std::vector<std::string>{"Back", "Sensor", "Hidden"}));

    world().find("Off")->getComponent<BoxCollider2D>()->setEnabled(true);
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0}, 1u << 0)),
              (std::vector<std::string>{"Back", "Sensor", "Off", "Hidden"}));

    // Marked for destruction: gone from queries at once, before the end of the frame.
    world().destroy(world().find("Sensor"));
    world().destroy(world().find("Off")->getComponent<BoxCollider2D>());
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0}, 1u << 0)), (std::vector<std::string>{"Back", "Hidden"}));
    loop.frame();
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0}, 1u << 0)), (std::vector<std::string>{"Back", "Hidden"}));

    // A child of an object marked for destruction goes with it.
    auto* parent = object("Parent");
    auto* child = object("Child", {}, 0, parent)->addComponent<CircleCollider2D>();
    (void)child;
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0}, 1u << 0)),
              (std::vector<std::string>{"Back", "Hidden", "Child"}));
    world().destroy(parent);
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0}, 1u << 0)), (std::vector<std::string>{"Back", "Hidden"}));
    world().destroyImmediate(world().find("Hidden"));
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0}, 1u << 0)), (std::vector<std::string>{"Back"}));
}

TEST_F(StackedScene, LayerChangesAreSeenByTheNextQuery) {
    world().find("Back")->setLayer(2);
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0}, 1u << 0)), (std::vector<std::string>{"Sensor"}));
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0}, Physics2D::IgnoreRaycastLayer)),
              (std::vector<std::string>{"Back", "Ignored"}));
}

TEST_F(PhysicsFixture, TiesKeepCreationOrderWhateverTheTreeDoes) {
    // Twenty equal boxes at one place; moving them around reshapes Box2D's
    // tree, but the answer stays in creation order.
    std::vector<BoxCollider2D*> boxes;
    for (int i = 0; i < 20; ++i) boxes.push_back(box("B" + std::to_string(i), {0, 0, 0}));
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) expected.push_back("B" + std::to_string(i));
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0})), expected);
    for (int round = 0; round < 3; ++round) {
        for (int i = 19; i >= 0; --i) boxes[static_cast<size_t>(i)]->transform().setPosition({50.0f + static_cast<float>(i) * 3.0f, 7, 0});
        EXPECT_TRUE(Physics2D::overlapPointAll({0, 0}).empty());
        for (int i = 0; i < 20; i += 2) boxes[static_cast<size_t>(i)]->transform().setPosition({0, 0, 0});
        for (int i = 1; i < 20; i += 2) boxes[static_cast<size_t>(i)]->transform().setPosition({0, 0, 0});
        EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0})), expected);
    }
    // Creation order, not the order of objects or components in the scene.
    boxes[0]->gameObject()->setAsLastSibling();
    EXPECT_EQ(names(Physics2D::overlapPointAll({0, 0})), expected);
}

TEST_F(PhysicsFixture, CircleAndBoxOverlapsGoByDistanceFromTheCentreThenZThenSequence) {
    box("Around", {0, 0, 0}, {0.5f, 0.5f});         // contains the centre: 0
    circle("NearCircle", {-1, 0, 0}, 0.45f);         // edge at 0.55
    box("FarBox", {2, 0, 0}, {1, 1});                // edge at 1.5
    box("TieLeft", {0, -2, 0}, {1, 1});              // edge at 1.5, made after FarBox
    box("TieFront", {0, 2, -3}, {1, 1});             // edge at 1.5, but nearer the camera
    box("Outside", {3.4f, 0, 0}, {1, 1});            // edge at 2.9: outside radius 2.5
    circle("AroundBehind", {0, 0, 5}, 0.2f);         // contains the centre, behind

    EXPECT_EQ(names(Physics2D::overlapCircleAll({0, 0}, 2.5f)),
              (std::vector<std::string>{"Around", "AroundBehind", "NearCircle", "TieFront", "FarBox", "TieLeft"}));
    EXPECT_EQ(nameOf(Physics2D::overlapCircle({0, 0}, 2.5f)), "Around");
    // Touching counts: this circle reaches x = 1.5, FarBox's left side.
    EXPECT_EQ(names(Physics2D::overlapCircleAll({0.5f, 0}, 1.0f)),
              (std::vector<std::string>{"Around", "AroundBehind", "FarBox"}));
    EXPECT_EQ(names(Physics2D::overlapCircleAll({0.5f, 0}, 0.99f)), (std::vector<std::string>{"Around", "AroundBehind"}));

    // A box 5 wide and 1 high along x finds the ones on the x axis only...
    EXPECT_EQ(names(Physics2D::overlapBoxAll({0, 0}, {5, 1}, 0)),
              (std::vector<std::string>{"Around", "AroundBehind", "NearCircle", "FarBox"}));
    // ...and turned by 90 degrees, the ones on the y axis.
    EXPECT_EQ(names(Physics2D::overlapBoxAll({0, 0}, {5, 1}, 90)),
              (std::vector<std::string>{"Around", "AroundBehind", "TieFront", "TieLeft"}));
    EXPECT_EQ(nameOf(Physics2D::overlapBox({3.0f, 0}, {0.2f, 0.2f}, 45)), "Outside");
    // A box without area is a line; without size, a point.
    EXPECT_EQ(names(Physics2D::overlapBoxAll({0, 0}, {0, 4.2f}, 0)),
              (std::vector<std::string>{"Around", "AroundBehind", "TieFront", "TieLeft"}));
    EXPECT_EQ(names(Physics2D::overlapBoxAll({2, 0}, {0, 0}, 0)), (std::vector<std::string>{"FarBox"}));

    // Masks and triggers apply as for points.
    world().find("Around")->setLayer(7);
    world().find("NearCircle")->getComponent<Collider2D>()->isTrigger = true;
    EXPECT_EQ(names(Physics2D::overlapCircleAll({0, 0}, 2.5f, 1u << 7)), (std::vector<std::string>{"Around"}));
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(names(Physics2D::overlapCircleAll({0, 0}, 2.5f, 1u << 0)),
              (std::vector<std::string>{"AroundBehind", "TieFront", "FarBox", "TieLeft"}));
}

TEST_F(PhysicsFixture, RaysReturnTheNearestFirstWithPointNormalDistanceAndFraction) {
    box("A", {-5, 0, 0});
    box("B", {0, 0, 0}, {1, 1}, 3);
    circle("C", {5, 0, 0}, 0.5f);
    box("Above", {0, 3, 0});

    auto all = Physics2D::raycastAll({-10, 0}, {2, 0}); // direction need not be unit length
    ASSERT_EQ(names(all), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_NEAR(all[0].distance, 4.5f, 1e-4f);
    EXPECT_NEAR(all[0].point.x, -5.5f, 1e-4f);
    EXPECT_NEAR(all[0].point.y, 0, 1e-4f);
    EXPECT_NEAR(all[0].normal.x, -1, 1e-4f);
    EXPECT_NEAR(all[0].normal.y, 0, 1e-4f);
    EXPECT_EQ(all[0].fraction, 0.0f); // unlimited ray
    EXPECT_NEAR(all[1].distance, 9.5f, 1e-4f);
    EXPECT_NEAR(all[2].distance, 14.5f, 1e-4f);

    RaycastHit2D first = Physics2D::raycast({-10, 0}, {1, 0});
    EXPECT_EQ(nameOf(first), "A");
    EXPECT_NEAR(first.distance, 4.5f, 1e-4f);

    // A limited ray: fraction of its length; nothing past its end.
    RaycastHit2D limited = Physics2D::raycast({-10, 0}, {1, 0}, 6.0f);
    EXPECT_EQ(nameOf(limited), "A");
    EXPECT_NEAR(limited.fraction, 0.75f, 1e-4f);
    EXPECT_FALSE(Physics2D::raycast({-10, 0}, {1, 0}, 4.0f));
    EXPECT_EQ(names(Physics2D::raycastAll({-10, 0}, {1, 0}, 10.0f)), (std::vector<std::string>{"A", "B"}));

    // Masks skip to the next one; the other way round, C comes first.
    EXPECT_EQ(nameOf(Physics2D::raycast({-10, 0}, {1, 0}, Physics2D::Infinity, 1u << 3)), "B");
    EXPECT_EQ(names(Physics2D::raycastAll({10, 0}, {-1, 0})), (std::vector<std::string>{"C", "B", "A"}));
    RaycastHit2D fromRight = Physics2D::raycast({10, 0}, {-1, 0});
    EXPECT_NEAR(fromRight.normal.x, 1, 1e-4f);
    EXPECT_NEAR(fromRight.point.x, 5.5f, 1e-4f);

    // Diagonal ray onto the box above.
    RaycastHit2D up = Physics2D::raycast({-3, 0.5f}, {1, 1});
    EXPECT_EQ(nameOf(up), "Above");
    EXPECT_NEAR(up.point.x, -0.5f, 1e-4f);
    EXPECT_NEAR(up.point.y, 3.0f, 1e-4f);
    EXPECT_NEAR(up.normal.x, -1, 1e-4f);
    EXPECT_NEAR(up.distance, std::sqrt(2.0f) * 2.5f, 1e-4f);

    // Triggers are hit only while the switch is on.
    world().find("A")->getComponent<Collider2D>()->isTrigger = true;
    EXPECT_EQ(nameOf(Physics2D::raycast({-10, 0}, {1, 0})), "A");
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(nameOf(Physics2D::raycast({-10, 0}, {1, 0})), "B");
    EXPECT_EQ(names(Physics2D::raycastAll({-10, 0}, {1, 0})), (std::vector<std::string>{"B", "C"}));

    // Nothing in that direction.
    EXPECT_FALSE(Physics2D::raycast({-10, 0}, {-1, 0}));
    EXPECT_FALSE(Physics2D::raycast({-10, 0}, {0, 1}));
}

TEST_F(PhysicsFixture, RaysStartingInsideHitAtTheOriginUnlessTurnedOff) {
    box("Outer", {0, 0, 0}, {4, 4});
    box("Inner", {0, 0, 0}, {1, 1});
    box("Right", {5, 0, 0});

    auto all = Physics2D::raycastAll({0, 0}, {1, 0});
    EXPECT_EQ(names(all), (std::vector<std::string>{"Outer", "Inner", "Right"})); // ties at 0 by sequence
    EXPECT_EQ(all[0].distance, 0.0f);
    EXPECT_EQ(all[0].point, (Vec2{0, 0}));
    EXPECT_NEAR(all[0].normal.x, -1, 1e-6f);
    EXPECT_EQ(nameOf(Physics2D::raycast({0, 0}, {1, 0})), "Outer");
    EXPECT_EQ(nameOf(Physics2D::raycast({1.0f, 0}, {1, 0})), "Outer");

    Physics2D::queriesStartInColliders = false;
    EXPECT_EQ(names(Physics2D::raycastAll({0, 0}, {1, 0})), (std::vector<std::string>{"Right"}));
    EXPECT_EQ(nameOf(Physics2D::raycast({0, 0}, {1, 0})), "Right");
    // Point tests still find what contains the point.
    EXPECT_EQ(nameOf(Physics2D::raycast({0, 0}, {0, 0})), "Outer");
}

TEST_F(PhysicsFixture, QueriesOnAnEmptyWorldFindNothing) {
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}));
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 0}));
    EXPECT_TRUE(Physics2D::raycastAll({0, 0}, {1, 0}).empty());
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::overlapCircle({0, 0}, 3), nullptr);
    EXPECT_EQ(Physics2D::overlapBox({0, 0}, {3, 3}, 10), nullptr);
    RaycastHit2D none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.gameObject(), nullptr);
    EXPECT_EQ(none.transform(), nullptr);
}

TEST_F(PhysicsFixture, NonFiniteInputFindsNothingAndDoesNotFail) {
    box("Box", {0, 0, 0});
    EXPECT_FALSE(Physics2D::raycast({NAN, 0}, {1, 0}));
    EXPECT_FALSE(Physics2D::raycast({-INFINITY, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::overlapPoint({NAN, NAN}), nullptr);
    EXPECT_EQ(Physics2D::overlapCircle({NAN, 0}, 1), nullptr);
    // A direction without length is a point test, as is a NaN distance.
    EXPECT_EQ(nameOf(Physics2D::raycast({0, 0}, {NAN, 0})), "Box");
    EXPECT_EQ(nameOf(Physics2D::raycast({0, 0}, {1, 0}, NAN)), "Box");
    EXPECT_EQ(nameOf(Physics2D::raycast({0, 0}, {1, 0}, -3)), "Box");
}

TEST_F(PhysicsFixture, AHitReadsNullOnceItsColliderIsDestroyed) {
    box("Target", {0, 0, 0});
    RaycastHit2D hit = Physics2D::raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.transform(), &world().find("Target")->transform());
    world().destroyImmediate(world().find("Target"));
    EXPECT_FALSE(hit);
    EXPECT_EQ(hit.gameObject(), nullptr);
}
