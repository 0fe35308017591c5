#pragma once
// UiFixture with the headless software renderer attached and a camera
// that clears to black, a few sprites by address ("ui/..." test sprites
// drawn from small images), and pixel readers.

#include "UiTestUtil.h"

#include "engine/render/Camera.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteSource.h"

#include <cstdlib>
#include <map>

namespace ui_test {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

inline bool near(Rgba8 a, Rgba8 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

inline bool same(Rgba8 a, Rgba8 b) { return near(a, b); }

class PixelFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SpriteSource::set([this](const std::string& address) -> std::shared_ptr<const SpriteImage> {
            auto it = sprites.find(address);
            if (it == sprites.end()) return nullptr;
            return SpriteImage::fromTexture(Texture::make(it->second, FilterMode::Point), 100, {0.5f, 0.5f}, address);
        });
        GameObject* cam = world().createObject("Camera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
        renderer.attach(engine->loop());
    }
    void TearDown() override {
        renderer.detach();
        SpriteSource::set({});
        UiFixture::TearDown();
    }
    Rgba8 at(int x, int y) const { return renderer.frame().pixelFromBottom(x, y); }
    // Pixels of colour c in [x0, x1) x [y0, y1).
    int count(Rgba8 c, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += near(at(x, y), c);
        return n;
    }

    std::map<std::string, Image> sprites;
    SoftwareRenderer renderer;
};

} // namespace ui_test
