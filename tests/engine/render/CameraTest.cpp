#include "RenderTestUtil.h"

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"

using namespace rendertest;

namespace {

struct AspectCase {
    const char* name;
    int width, height;
};

const AspectCase kAspects[] = {
    {"16:9", 1920, 1080},
    {"4:3", 1024, 768},
    {"1:1", 512, 512},
    {"portrait 9:16", 1080, 1920},
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

struct CameraFixture : RenderFixture {
    Camera* cam = nullptr;
    void SetUp() override {
        RenderFixture::SetUp();
        cam = addCamera();
        cam->transform().setPosition({3, -2, -10});
    }
};

} // namespace

TEST_F(CameraFixture, ConversionsAtSeveralAspects) {
    for (const AspectCase& c : kAspects) {
        SCOPED_TRACE(c.name);
        Screen::setSize(c.width, c.height);
        const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
        const float aspect = W / H;
        ASSERT_FLOAT_EQ(cam->aspect(), aspect);
        const Vec3 camPos{3, -2, -10};

        // Centre, corners and depth pass-through.
        expectNear(cam->worldToScreenPoint({3, -2, 0}), {W / 2, H / 2, 10}, 1e-3f, "centre");
        expectNear(cam->worldToScreenPoint(camPos + Vec3{5 * aspect, 5, 4}), {W, H, 4}, 1e-2f, "top right");
        expectNear(cam->worldToScreenPoint(camPos + Vec3{-5 * aspect, -5, 4}), {0, 0, 4}, 1e-2f, "bottom left");
        expectNear(cam->screenToWorldPoint({0, H, 10}), {3 - 5 * aspect, 3, 0}, 1e-3f, "top left to world");
        expectNear(cam->worldToViewportPoint(camPos + Vec3{2.5f * aspect, -2.5f, 1}), {0.75f, 0.25f, 1}, 1e-5f,
                   "viewport");
        expectNear(cam->screenToViewportPoint({W / 4, H * 0.75f, 7}), {0.25f, 0.75f, 7}, 1e-5f, "screen to viewport");

        // Round trips.
        for (Vec3 s : {Vec3{0, 0, 10}, Vec3{W * 0.3f, H * 0.9f, 2}, Vec3{W, H, 0.5f}, Vec3{-20, H + 40, 10}}) {
            expectNear(cam->worldToScreenPoint(cam->screenToWorldPoint(s)), s, 1e-2f, "screen round trip");
            expectNear(cam->screenToViewportPoint(s), cam->worldToViewportPoint(cam->screenToWorldPoint(s)), 1e-4f,
                       "screen and viewport agree");
        }
        for (Vec3 w : {Vec3{0, 0, 0}, Vec3{-7.5f, 4.25f, 3}, Vec3{100, -50, 1}}) {
            expectNear(cam->viewportToWorldPoint(cam->worldToViewportPoint(w)), w, 1e-3f, "viewport round trip");
        }
    }
}

TEST_F(CameraFixture, KnownWorldPointToPixel) {
    Screen::setSize(1920, 1080);
    cam->transform().setPosition({0, 0, -10});
    // 1080 pixels for 10 units: 108 pixels per unit.
    expectNear(cam->worldToScreenPoint({1, 1, 0}), {1068, 648, 10}, 1e-3f, "one unit up and right");
    expectNear(cam->worldToScreenPoint({-2, 0.5f, 5}), {744, 594, 15}, 1e-3f, "left");
    expectNear(cam->screenToWorldPoint({1068, 648, 10}), {1, 1, 0}, 1e-4f, "back");
}

TEST_F(CameraFixture, ViewportRectTargetTextureAndRotation) {
    Screen::setSize(1920, 1080);
    cam->transform().setPosition({0, 0, -10});

    cam->rect = {0.5f, 0, 0.5f, 1}; // right half
    EXPECT_FLOAT_EQ(cam->aspect(), 960.0f / 1080.0f);
    expectNear(cam->worldToScreenPoint({0, 0, 0}), {1440, 540, 10}, 1e-3f, "centre of the right half");
    expectNear(cam->screenToViewportPoint({960, 0, 0}), {0, 0, 0}, 1e-5f, "left edge of the rect");
    EXPECT_EQ(cam->pixelWidth(), 960);

    cam->rect = {0, 0, 1, 1};
    cam->targetTexture = RenderTexture::make(200, 100);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    expectNear(cam->worldToScreenPoint({10, 5, 0}), {200, 100, 10}, 1e-3f, "texture corner");
    cam->targetTexture = nullptr;

    // Turned a quarter left: world +y is the camera's right.
    cam->transform().setEulerAngles({0, 0, 90});
    Vec3 s = cam->worldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(s.x, 960 + 108, 1e-2f);
    EXPECT_NEAR(s.y, 540, 1e-2f);
    expectNear(cam->screenToWorldPoint(s), {0, 1, 0}, 1e-4f, "rotated round trip");
    Ray ray = cam->screenPointToRay(s);
    expectNear(ray.origin, {0, 1, -10}, 1e-4f, "ray origin on the camera's plane");
    expectNear(ray.direction, {0, 0, 1}, 1e-5f, "turning about z keeps the view along +z");

    // Tilted about y: the ray leaves the plane's normal.
    cam->transform().setEulerAngles({0, 90, 0});
    expectNear(cam->screenPointToRay({960, 540, 0}).direction, {1, 0, 0}, 1e-5f, "tilted ray");
}

TEST_F(RenderFixture, MainCameraPrefersTheTaggedEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = addCamera("First");
    Camera* tagged = addCamera("Tagged");
    EXPECT_EQ(Camera::main(), first); // no tag yet: the first enabled
    tagged->gameObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    tagged->setEnabled(true);
    first->gameObject()->setActive(false);
    EXPECT_EQ(Camera::main(), tagged);
    world().destroyImmediate(tagged->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderFixture, ScreenSizeSafeAreaAndBadInput) {
    Screen::setSize(1080, 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    Screen::setSafeArea({0, 100, 1080, 5000});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 100, 1080, 1820})); // clamped to the screen
    Screen::setOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);

    LogCapture log;
    Screen::setSize(0, 500);
    Screen::setDpi(-1);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::dpi(), Screen::kDefaultDpi);
    EXPECT_TRUE(log.contains(LogLevel::Error, "ignored screen size 0x500"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "ignored dpi"));

    Screen::setSize(800, 600);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}
