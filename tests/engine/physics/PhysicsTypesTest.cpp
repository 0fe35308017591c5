// Collider types through the type registry and scene data, and the screen
// ray through a camera.

#include "PhysicsTestUtil.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneTypes.h"

using namespace physicstest;

namespace {

// Keeps the order of allFields(), so the expectations below check the order of the fields as well
// as their names.
std::vector<std::string> fieldNames(const char* type) {
    std::vector<std::string> out;
    const TypeInfo* t = TypeRegistry::instance().find(type);
    // An unknown type gives an empty list, which fails the comparison instead of following a null
    // pointer.
    if (!t) return out;
    for (const FieldRef& f : t->allFields()) out.push_back(f.field->name);
    return out;
}

} // namespace

TEST_F(PhysicsFixture, ColliderTypesAreRegisteredWithTheirFields) {
    registerPhysicsTypes();
    registerPhysicsTypes(); // harmless twice
    auto& reg = TypeRegistry::instance();
    EXPECT_EQ(reg.create("Collider2D"), nullptr); // abstract
    EXPECT_EQ(fieldNames("BoxCollider2D"),
              (std::vector<std::string>{"offset", "isTrigger", "layer", "pieceCount", "size"}));
    EXPECT_EQ(fieldNames("CircleCollider2D"),
              (std::vector<std::string>{"offset", "isTrigger", "layer", "pieceCount", "radius"}));
    EXPECT_EQ(fieldNames("PolygonCollider2D"),
              (std::vector<std::string>{"offset", "isTrigger", "layer", "pieceCount", "points"}));
    EXPECT_EQ(fieldNames("EdgeCollider2D"),
              (std::vector<std::string>{"offset", "isTrigger", "layer", "pieceCount", "points"}));

    // Layer 4 is given to the object, not to the collider; the collider's "layer" field must
    // report it further down.
    GameObject* go = object("Made", {0, 0, 0}, 4);
    Component* c = go->addComponent(reg.create("CircleCollider2D"));
    ASSERT_NE(dynamic_cast<CircleCollider2D*>(c), nullptr);
    EXPECT_EQ(reg.readField(*c, "radius"), Json(0.5f));
    EXPECT_EQ(reg.readField(*c, "layer"), Json(4));
    EXPECT_EQ(reg.readField(*c, "isTrigger"), Json(false));
    EXPECT_EQ(reg.readField(*c, "pieceCount"), Json(1));
    // The default radius of 0.5 covers x = 0.4. This query also comes before the writes below, so
    // they act on a collider that has already been queried.
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({0.4f, 0})), "Made");
    EXPECT_TRUE(reg.typeOf(*c)->isA(*reg.find("Collider2D")));

    // Data writes go through the setters: a built shape changes with them.
    FieldRef radius = reg.typeOf(*c)->findField("radius");
    ASSERT_TRUE(radius);
    LoggingFieldContext ctx;
    ASSERT_TRUE(radius.field->read(radius.owner->fromObject(c), Json(2.0f), ctx));
    // x = 1.9 lies outside the old radius of 0.5 and inside the new one of 2.
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({1.9f, 0})), "Made");
    FieldRef offset = reg.typeOf(*c)->findField("offset");
    // The data names x only; y keeps its 0.
    ASSERT_TRUE(offset.field->read(offset.owner->fromObject(c), Json::parse(R"({"x": 10})"), ctx));
    EXPECT_EQ(static_cast<CircleCollider2D*>(c)->offset(), (Vec2{10, 0}));
    // The centre is now at x = 10 and the radius still 2, so the circle reaches x = 12.
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({11.9f, 0})), "Made");
    // A string is no vector: the read reports failure and must leave the earlier offset untouched.
    EXPECT_FALSE(offset.field->read(offset.owner->fromObject(c), Json("far"), ctx));
    EXPECT_EQ(static_cast<CircleCollider2D*>(c)->offset(), (Vec2{10, 0}));
}

TEST_F(PhysicsFixture, CollidersLoadFromSceneData) {
    registerSceneTypes();
    registerPhysicsTypes();
    Json scene = Json::parse(R"({
      "name": "Room",
      "objects": [
        {"name": "Drawer", "position": [2, 1], "rotation": 90, "layer": 3,
         "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 1], "offset": [0.5, 0]}}]},
        {"name": "Lamp", "position": [-4, 0], "scale": [2, 2],
         "components": [{"type": "CircleCollider2D", "fields": {"radius": 0.25, "isTrigger": true}}]},
        {"name": "Shelf", "position": [0, -5],
         "components": [{"type": "PolygonCollider2D",
                         "fields": {"points": [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]]}}]},
        {"name": "Wire", "position": [0, 5],
         "components": [{"type": "EdgeCollider2D", "enabled": false, "fields": {"points": [[-1, 0], [1, 0]]}}]}
      ]})");
    auto result = SceneLoader::buildScene(world(), scene, "Room.json", {});
    EXPECT_TRUE(result.problems.empty());
    // Drawer: local x in [-0.5, 1.5] turned a quarter: y in [0.5, 2.5] around (2, 1).
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({2, 2.4f})), "Drawer");
    // The drawer is on layer 3, so a mask with only layer 0 misses it at the very same point.
    EXPECT_EQ(Physics2D::overlapPoint({2, 2.4f}, 1u << 0), nullptr);
    // The scale of 2 doubles the radius of 0.25, so the lamp reaches from x = -4.5 to -3.5.
    // Without the scale it would end at -4.25 and miss this point.
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({-4.45f, 0})), "Lamp");
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::overlapPoint({-4.45f, 0}), nullptr);
    Physics2D::queriesHitTriggers = true;
    // In the shelf's own coordinates this is (1.5, 2), between the two arms and above the base,
    // which ends at y = 1. A convex hull around the points would wrongly contain it.
    EXPECT_EQ(Physics2D::overlapPoint({1.5f, -3}), nullptr); // the shelf's notch
    // Locally (0.5, 2), inside the left arm.
    EXPECT_EQ(nameOf(Physics2D::overlapPoint({0.5f, -3})), "Shelf");
    // The ray runs from y = 10 down to y = 4.5, so it crosses the wire's height of 5; only the
    // disabled state keeps it from hitting.
    EXPECT_FALSE(Physics2D::raycast({0, 10}, {0, -1}, 5.5f)); // the wire is disabled
    world().find("Wire")->getComponent<EdgeCollider2D>()->setEnabled(true);
    EXPECT_EQ(nameOf(Physics2D::raycast({0, 10}, {0, -1}, 5.5f)), "Wire");

    // Bad field data is reported and the rest still loads.
    Json bad = Json::parse(R"({"name": "Bad", "objects": [
        {"name": "Broken", "components": [{"type": "BoxCollider2D", "fields": {"size": "big"}}]}]})");
    auto badResult = SceneLoader::buildScene(world(), bad, "Bad.json", {});
    EXPECT_FALSE(badResult.problems.empty());
    ASSERT_NE(world().find("Broken"), nullptr);
    // The component is still added and keeps its default size.
    EXPECT_EQ(world().find("Broken")->getComponent<BoxCollider2D>()->size(), (Vec2{1, 1}));
}

TEST_F(PhysicsFixture, ScreenRayThroughTheCameraFindsWhatIsUnderThePoint) {
    Screen::reset(); // 1280 x 720
    GameObject* camObject = object("Main Camera", {0, 0, -10});
    auto* camera = camObject->addComponent<Camera>();
    camera->orthographicSize = 5;
    box("Key", {2, 1, 0}, {0.5f, 0.5f});
    // Wide enough to lie behind the key as well, so both boxes are under the key's screen point
    // and depth has to decide.
    box("Background", {0, 0, 5}, {40, 20});

    // The ray is built from the camera at each call, so a later move of the camera takes effect
    // without changing the lambda.
    auto underScreenPoint = [&](Vec2 screen, uint32_t mask = Physics2D::DefaultRaycastLayers) {
        return Physics2D::getRayIntersection(camera->screenPointToRay(screen), Physics2D::Infinity, mask);
    };
    // Projecting the key's centre and casting back through the result makes a round trip, so the
    // test needs no pixel position worked out by hand.
    Vec3 keyOnScreen = camera->worldToScreenPoint({2, 1, 0});
    RaycastHit2D hit = underScreenPoint(keyOnScreen.xy());
    EXPECT_EQ(nameOf(hit), "Key"); // in front of the background (lower z)
    EXPECT_NEAR(hit.point.x, 2, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1, 1e-3f);
    EXPECT_EQ(nameOf(underScreenPoint({10, 10})), "Background");
    // An empty mask finds nothing, though two boxes lie under the point.
    EXPECT_EQ(nameOf(underScreenPoint(keyOnScreen.xy(), 0)), "<none>");
    // The camera moves: the same screen point looks elsewhere.
    camObject->transform().setPosition({2, 1, -10});
    // The middle of the 1280 x 720 screen now looks at (2, 1). Before the move it looked at (0,
    // 0), which the key, starting at x = 1.75, does not cover.
    EXPECT_EQ(nameOf(underScreenPoint({640, 360})), "Key");
}
