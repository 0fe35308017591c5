/*
 * Loads render components from scene JSON and checks the fields they end up with, then checks how
 * sprite addresses turn into images. SceneLoader::buildScene fills the fixture's world and returns
 * the problems it met, so good data must return none and bad data must name the object, component
 * and field. Each scene is also drawn for a frame, because loaded values have to work in the
 * renderer too. Component types must be registered before a scene is built.
 */
#include "RenderTestUtil.h"

#include "engine/log/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/SceneLoader.h"

using namespace rendertest;

namespace {

// Field names here are the data's names, which can differ from the members: "order" fills
// sortingOrder and "texture" fills textureAddress.
const char* const kScene = R"({"name": "Room", "objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
     {"type": "Camera", "fields": {"orthographicSize": 4, "depth": -1, "cullingMask": 5,
        "backgroundColor": "#336699", "clearFlags": "Depth", "rect": [0, 0, 1, 0.5]}}]},
  {"name": "Door", "components": [
     {"type": "SpriteRenderer", "fields": {"sprite": "Rooms/A1/Door", "color": [1, 0, 0, 1],
        "sortingLayer": "Default", "order": 3, "flipX": true, "maskInteraction": "VisibleOutsideMask"}}]},
  {"name": "Hole", "components": [
     {"type": "SpriteMask", "fields": {"shape": "Rectangle", "size": [2, 3], "customRange": true,
        "frontSortingLayer": "Default", "frontOrder": 5, "backOrder": -1}}]},
  {"name": "Wire", "components": [
     {"type": "LineRenderer", "fields": {"points": [[0, 0], [1, 1, 0]], "width": 0.25, "loop": true}}]},
  {"name": "Page", "components": [
     {"type": "MeshRenderer", "fields": {"mesh": {"vertices": [[0, 0], [1, 0], [0, 1]], "uvs": [[0, 0], [1, 0], [0, 1]],
        "triangles": [0, 1, 2]}, "texture": "Books/Page"}}]},
  {"name": "Dust", "components": [
     {"type": "ParticleSystem", "fields": {"emissionRate": 4, "seed": 9, "playOnAwake": false}}]}
]})";

} // namespace

TEST_F(RenderFixture, SceneDataCreatesRenderComponents) {
    registerRenderTypes();
    registerRenderTypes(); // harmless twice
    LogCapture log;
    auto result = SceneLoader::buildScene(world(), Json::parse(kScene), "room.json", {});
    // Each problem becomes its own failure with its text, so one run shows them all.
    for (const auto& p : result.problems) ADD_FAILURE() << p.text();

    auto* cam = world().find("Main Camera")->getComponent<Camera>();
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->orthographicSize, 4);
    EXPECT_EQ(cam->depth, -1);
    EXPECT_EQ(cam->cullingMask, 5u);
    // Read as two hex digits per channel; with no alpha given, the colour is opaque.
    EXPECT_EQ(toRgba8(cam->backgroundColor), (Rgba8{0x33, 0x66, 0x99, 255}));
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(cam->rect, (Rect{0, 0, 1, 0.5f}));
    EXPECT_EQ(Camera::main(), cam);

    auto* door = world().find("Door")->getComponent<SpriteRenderer>();
    ASSERT_TRUE(door);
    EXPECT_EQ(door->spriteRef.address(), "Rooms/A1/Door");
    // The fixture's sprite source is empty, yet the sprite is not null: it carries the requested
    // address as its name.
    EXPECT_EQ(door->sprite()->name, "Rooms/A1/Door");
    EXPECT_EQ(door->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(door->sortingOrder, 3);
    EXPECT_TRUE(door->flipX);
    EXPECT_EQ(door->maskInteraction, MaskInteraction::VisibleOutsideMask);

    auto* hole = world().find("Hole")->getComponent<SpriteMask>();
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->shape, SpriteMaskShape::Rectangle);
    EXPECT_EQ(hole->size, (Vec2{2, 3}));
    EXPECT_EQ(hole->frontOrder, 5);
    EXPECT_EQ(hole->backOrder, -1);

    auto* wire = world().find("Wire")->getComponent<LineRenderer>();
    ASSERT_TRUE(wire);
    // The points are written with two and three numbers; both forms are accepted.
    EXPECT_EQ(wire->points.size(), 2u);
    EXPECT_TRUE(wire->loop);

    auto* page = world().find("Page")->getComponent<MeshRenderer>();
    ASSERT_TRUE(page && page->mesh);
    EXPECT_EQ(page->mesh->triangles.size(), 3u);
    EXPECT_EQ(page->textureAddress.address, "Books/Page");

    auto* dust = world().find("Dust")->getComponent<ParticleSystem>();
    ASSERT_TRUE(dust);
    EXPECT_EQ(dust->seed, 9u);
    loop.frame();
    // A frame has passed, so this shows that playOnAwake = false holds; the registry then starts
    // the system by method name.
    EXPECT_FALSE(dust->isPlaying());
    EXPECT_TRUE(TypeRegistry::instance().invoke(*dust, "Play"));
    EXPECT_EQ(TypeRegistry::instance().readField(*dust, "isPlaying"), Json(true));
    // Read by the data's name, not the member's.
    EXPECT_EQ(TypeRegistry::instance().readField(*door, "order"), Json(3));
}

TEST_F(RenderFixture, BadRenderDataIsReportedAndTheRestLoads) {
    registerRenderTypes();
    LogCapture log;
    // Each object has at least one bad field, some next to good ones, so the test can tell a
    // skipped field from a dropped component.
    auto result = SceneLoader::buildScene(world(), Json::parse(R"({"name": "Bad", "objects": [
      {"name": "Cam", "components": [{"type": "Camera", "fields": {"clearFlags": "Sometimes", "orthographicSize": 3}}]},
      {"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {"sprite": 12, "order": 2,
         "maskInteraction": 7}}]},
      {"name": "Mesh", "components": [{"type": "MeshRenderer", "fields": {"mesh": {"vertices": [[0, 0]],
         "triangles": [0, 0, 4]}}}]}
    ]})"),
                                          "bad.json", {});
    std::string all;
    for (const auto& p : result.problems) all += p.text() + "\n";
    EXPECT_NE(all.find("Cam/Camera.clearFlags: expected one of SolidColor, Depth, Nothing"), std::string::npos) << all;
    EXPECT_NE(all.find("Sprite/SpriteRenderer.sprite: expected a content address"), std::string::npos) << all;
    EXPECT_NE(all.find("Sprite/SpriteRenderer.maskInteraction"), std::string::npos) << all;
    // The mesh has a single vertex, so 0 is the only valid index.
    EXPECT_NE(all.find("triangle index 4 out of range"), std::string::npos) << all;

    auto* cam = world().find("Cam")->getComponent<Camera>();
    // The rejected value leaves the field at SolidColor, while orthographicSize from the same
    // object is still applied.
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(cam->orthographicSize, 3);
    EXPECT_EQ(world().find("Sprite")->getComponent<SpriteRenderer>()->sortingOrder, 2);
    // One bad index discards the whole mesh; the component stays, and the frame below must cope
    // with its null mesh.
    EXPECT_EQ(world().find("Mesh")->getComponent<MeshRenderer>()->mesh, nullptr);
    loop.frame(); // and drawing it all is fine
}

TEST_F(RenderFixture, SpriteSourceResolvesThroughTheHookAndFallsBack) {
    int calls = 0;
    // The hook refers to the local counter, so it must not be called once the test body has ended;
    // TearDown removes it.
    SpriteSource::set([&](const std::string& address) -> std::shared_ptr<const SpriteImage> {
        ++calls;
        if (address == "Known") return solidSprite(kGreen, 20, 20, "Known");
        return nullptr;
    });
    addCamera();
    SpriteRenderer* known = addSprite("A", kRed, {-2, 0, 0});
    // Replaces the red image from addSprite with an address, so green at this spot proves the
    // hook's sprite was used.
    known->setSprite("Known");
    SpriteRenderer* unknown = addSprite("B", kRed, {2, 0, 0});
    unknown->setSprite("Missing");
    draw();
    draw();
    EXPECT_EQ(at({-2, 0, 0}), kGreen);
    EXPECT_FALSE(unknown->sprite()->hasImage());
    EXPECT_NEAR(unknown->bounds().size().x, 1.0f, 1e-5f) << "placeholder of one unit";
    // Two addresses over two frames make two calls, so the null result for "Missing" is kept as
    // well and not asked for again.
    EXPECT_EQ(calls, 2) << "results are kept per address";

    SpriteRenderer* none = addSprite("C", kRed, {0, 3, 0});
    // The typed null pointer selects the overload that takes an image, not the one that takes an
    // address. An empty sprite draws nothing, whereas an unresolved address gets a placeholder.
    none->setSprite(std::shared_ptr<const SpriteImage>());
    draw();
    EXPECT_EQ(at({0, 3, 0}), kBlack) << "no sprite: nothing drawn";
}
