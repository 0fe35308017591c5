// Parallax layers, the parallax drag and the sprite-corner tracker.
#include "CameraTestUtil.h"

#include "engine/render/SpriteImage.h"
#include "game/room/camera/ParallaxCameraObject.h"
#include "game/room/camera/ParallaxLayer.h"
#include "game/room/camera/ParallaxMove.h"
#include "game/room/camera/WorldPointTracker.h"

#include <gtest/gtest.h>

namespace {

using namespace camera_test;

// Needs nothing beyond the main camera of CameraFixture; no background is created, so the tests
// place the camera by hand.
class ParallaxTest : public CameraFixture {};

TEST_F(ParallaxTest, ALayerShrinksWithTheZoomAndFollowsAShareOfTheCamera) {
    camera->orthographicSize = 6.2f;
    auto* layer = add<game::ParallaxLayer>("Layer");
    layer->transform().setPosition({0, 0, 3});
    // The layer takes its starting state from a size of 6.2 here, before the size is halved. At
    // 3.1 its scale is 0.9, and its share of the camera's movement is 0.1 + 0.2 x 0.9 = 0.28, so y
    // becomes 0.56.
    step();
    camera->orthographicSize = 3.1f;
    camera->transform().setPosition({5, 2, -10});
    step();
    EXPECT_NEAR(layer->transform().localScale().x, 0.9f, 1e-5f);
    EXPECT_NEAR(layer->transform().position().x, 5 * (1 - 0.9f + 0.2f * 0.9f), 1e-5f); // 1.4
    EXPECT_NEAR(layer->transform().position().y, 2 * (1 - 0.9f + 0.2f * 0.9f), 1e-5f);
    EXPECT_FLOAT_EQ(layer->transform().position().z, 3);
}

TEST_F(ParallaxTest, AMoverTakesItsShareOfTheCamerasSidewaysMovement) {
    auto* mover = add<game::ParallaxMove>("Mover");
    mover->cameraTransform = camera->gameObject();
    mover->speedCoefficient = 0.5f;
    mover->transform().setPosition({1, 1, 0});
    // This frame fixes the camera position that movement is measured from. The camera then goes 4
    // to the right, and half of that takes the mover from 1 to 3; the 3 upward is ignored.
    step();
    camera->transform().setPosition({4, 3, -10});
    step();
    EXPECT_EQ(mover->transform().position(), (Vec3{3, 1, 0}));
    step();
    EXPECT_EQ(mover->transform().position(), (Vec3{3, 1, 0})) << "no movement, no step";
}

TEST_F(ParallaxTest, ADragMovesTheTransformAgainstThePointerBetweenItsLimits) {
    auto* target = world().createObject("Target");
    target->transform().setPosition({0, 1, 2});
    auto* drag = add<game::ParallaxCameraObject>("Drag");
    drag->cameraTransform = target;
    drag->limitLeft = -3;
    drag->limitRight = 3;
    drag->MouseDown({640, 360, 0});
    drag->MouseDrag({640 + 72, 360, 0}); // a world unit to the right
    EXPECT_NEAR(target->transform().position().x, -1, 1e-4f);
    // The pointer is now 640 px left of the press, 8.9 units, so the target would go to 8.9
    // without the limit.
    drag->MouseDrag({0, 360, 0});
    EXPECT_FLOAT_EQ(target->transform().position().x, 3) << "held at the limit";
    EXPECT_EQ(target->transform().position().y, 1);
    // The offset counts from the press, not from the limit: 36 px left of it is half a unit,
    // whatever was cut off before.
    drag->MouseDrag({640 - 36, 360, 0});
    EXPECT_NEAR(target->transform().position().x, 0.5f, 1e-4f) << "back when the pointer comes back";
}

TEST_F(ParallaxTest, ATrackerFollowsASpriteCornerAndItsExtremesStartAtZero) {
    auto* art = world().createObject("Art");
    art->transform().setLocalScale({2, 1, 1});
    auto* sprite = art->addComponent<engine::SpriteRenderer>();
    // The x scale of 2 makes the sprite 2 x 0.5 units, so its corners lie 1 and 0.25 from the
    // centre.
    sprite->setSprite(engine::SpriteImage::placeholder("Art", 100, 50, 100)); // 1 x 0.5 units
    const struct {
        game::WorldPointTracker::Corner corner;
        float x, y;
    } corners[] = {
        {game::WorldPointTracker::Corner::top_right, 1, 0.25f},
        {game::WorldPointTracker::Corner::bot_left, -1, -0.25f},
    };
    for (const auto& c : corners) {
        auto* tracker = add<game::WorldPointTracker>("Tracker");
        tracker->sprite = sprite;
        tracker->corner = c.corner;
        step();
        EXPECT_EQ(tracker->startPosition, (Vec3{c.x, c.y, 0}));
        EXPECT_EQ(tracker->transform().position(), tracker->startPosition);
        art->transform().setPosition({0.5f, 0, 0});
        step();
        EXPECT_EQ(tracker->maxMovement, (Vec3{0.5f, 0, 0}));
        EXPECT_EQ(tracker->minMovement, (Vec3{}));
        // The art goes back to the origin so that the next tracker starts from an unmoved corner.
        art->transform().setPosition({});
        world().destroy(tracker->gameObject());
        step();
    }
}

} // namespace
