/*
 * Shared setup for the render tests: colours, generated sprites and a fixture that joins a frame
 * loop to a headless renderer. A test adds a camera and sprites to the loop's world, runs a frame,
 * then reads the framebuffer by pixel or by world point. Screen, sorting layers and sprite source
 * are global, so the fixture resets them before and after each test.
 */
#pragma once
// A small world drawn by the headless renderer: a 100 x 100 screen and a
// helper camera at z = -10 showing 10 x 10 world units (10 pixels per unit).

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rgba8.
// The int casts print numbers instead of characters.
inline void PrintTo(const Rgba8& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace engine

namespace rendertest {

using namespace engine;

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

// A sprite of one colour, w x h pixels at 10 pixels per unit.
inline std::shared_ptr<const SpriteImage> solidSprite(Rgba8 colour, int w = 20, int h = 20, std::string name = "solid") {
    // The pivot is the centre, so the default 20 x 20 pixels cover one unit on each side of the
    // object's position.
    return SpriteImage::fromTexture(Texture::make(Image(w, h, colour), FilterMode::Point), 10, {0.5f, 0.5f},
                                    std::move(name));
}

inline std::shared_ptr<const SpriteImage> imageSprite(Image image, float ppu = 10) {
    return SpriteImage::fromTexture(Texture::make(std::move(image), FilterMode::Point), ppu, {0.5f, 0.5f}, "image");
}

// The tolerance applies to each channel separately, alpha included, and is inclusive.
inline bool near(Rgba8 a, Rgba8 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

struct RenderFixture : ::testing::Test {
    // Order matters: members are destroyed in reverse, so the renderer goes before the loop it is
    // attached to, and the loop before the clock it points to.
    FakeClock clock;
    FrameLoop loop{&clock, 1};
    SoftwareRenderer renderer;

    void SetUp() override {
        loop.setFixedFrameStep(1.0f / 60.0f);
        Screen::reset();
        Screen::setSize(100, 100);
        SortingLayers::reset();
        SpriteSource::set({});
        SpriteSource::clearCache();
        renderer.attach(loop);
    }
    void TearDown() override {
        Screen::reset();
        SortingLayers::reset();
        SpriteSource::set({});
        SpriteSource::clearCache();
    }

    World& world() { return loop.world(); }

    Camera* addCamera(const std::string& name = "Camera", Color background = {0, 0, 0, 1}) {
        GameObject* go = world().createObject(name);
        go->transform().setPosition({0, 0, -10});
        auto* cam = go->addComponent<Camera>();
        cam->backgroundColor = background;
        return cam;
    }

    SpriteRenderer* addSprite(const std::string& name, Rgba8 colour, Vec3 position = {}, int w = 20, int h = 20) {
        GameObject* go = world().createObject(name);
        go->transform().setPosition(position);
        auto* r = go->addComponent<SpriteRenderer>();
        r->setSprite(solidSprite(colour, w, h));
        return r;
    }

    void draw() { loop.frame(); }

    // The framebuffer pixel under a world point, as seen by the main camera.
    Rgba8 at(Vec3 world) const {
        // Needs a main camera, so add one before calling this.
        Camera* cam = Camera::main();
        Vec3 s = cam->worldToScreenPoint(world);
        // floor, not a plain cast, so that -0.5 becomes -1 and is not taken for pixel 0. With the
        // helper camera, world x = 2 lands on pixel 70.
        return renderer.frame().pixelFromBottom(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)));
    }
    Rgba8 pixel(int x, int yFromBottom) const { return renderer.frame().pixelFromBottom(x, yFromBottom); }
};

} // namespace rendertest
