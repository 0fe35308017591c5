#pragma once
// A running engine on a fake clock with a 200 x 100 screen, and helpers
// that build UI trees in code: a canvas, rect objects, images, buttons and
// an event system, plus pointer gestures injected through the input system.

#include "support/TempDir.h"

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui_test {

using namespace engine;

struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
};

// DejaVu Sans from the system fonts as the only and default font, so that
// labels draw shaped; the library is emptied again by the caller.
inline void useDejaVuAsDefaultFont() {
    auto font = std::make_shared<Font>();
    font->name = "Test/DejaVu";
    font->regular = FontFace::open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_NE(font->regular, nullptr);
    FontLibrary::shared().clear();
    FontLibrary::shared().add(font);
    FontLibrary::shared().setDefaultFont(font->name);
}

inline void expectRect(const Rect& actual, const Rect& expected, const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::reset();
        Screen::setSize(200, 100);
        EngineOptions options;
        options.dataDir = dir.path() / "data";
        options.cacheDir = dir.path() / "cache";
        options.contentDir = dir.path() / "content";
        options.clock = &clock;
        options.workerThreads = 1;
        engine = std::make_unique<Engine>(options);
        engine->loop().setFixedFrameStep(1.0f / 60.0f);
    }
    void TearDown() override {
        engine.reset();
        Screen::reset();
    }

    World& world() { return engine->world(); }
    InputSystem& input() { return engine->input(); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->frame();
    }

    Canvas* makeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* go = world().createObject(name);
        go->addComponent<RectTransform>();
        auto* c = go->addComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }
    GameObject* rect(const std::string& name, GameObject* parent, const Placement& p = {}) {
        GameObject* go = world().createObject(name, parent);
        auto* rt = go->addComponent<RectTransform>();
        rt->anchorMin = p.anchorMin;
        rt->anchorMax = p.anchorMax;
        rt->pivot = p.pivot;
        rt->anchoredPosition = p.position;
        rt->sizeDelta = p.size;
        return go;
    }
    // An image `size` big centred at `centre` (screen pixels, canvas scale 1).
    UiImage* image(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size, Color colour = {1, 1, 1, 1}) {
        Placement p;
        p.anchorMin = p.anchorMax = {0, 0};
        p.position = centre;
        p.size = size;
        auto* img = rect(name, parent, p)->addComponent<UiImage>();
        img->color = colour;
        return img;
    }
    // A button with an image; its clicks are counted in `clicks`.
    Button* button(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size = {40, 20}) {
        UiImage* img = image(name, parent, centre, size);
        auto* b = img->gameObject()->addComponent<Button>();
        b->onClick.add([this, name] { clicks.push_back(name); });
        return b;
    }
    EventSystem* makeEventSystem() { return world().createObject("EventSystem")->addComponent<EventSystem>(); }

    // Mouse gestures; each call is one frame.
    void mouseMove(Vec2 p) {
        input().injectMouseMove(p);
        frames();
    }
    void mouseDown(Vec2 p) {
        input().injectMouseMove(p);
        input().injectMouseButton(MouseButton::Left, true);
        frames();
    }
    void mouseUp(Vec2 p) {
        input().injectMouseMove(p);
        input().injectMouseButton(MouseButton::Left, false);
        frames();
    }
    void mouseClick(Vec2 p) {
        mouseDown(p);
        mouseUp(p);
    }
    void touch(TouchPhase phase, Vec2 p, int id = 1) {
        input().injectTouch(id, phase, p);
        frames();
    }

    // A key pressed for one frame and released the next.
    void tapKey(Key k) {
        input().injectKey(k, true);
        frames();
        input().injectKey(k, false);
        frames();
    }

    std::vector<std::string> takeClicks() { return std::exchange(clicks, {}); }

    test_support::TempDir dir{"deskbound-ui"};
    FakeClock clock;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> clicks;
};

} // namespace ui_test
