/*
 * Keeps the display's values in one function-local State that the static getters read and the
 * setters change. The setters depend on order: setSize() overwrites the safe area and the
 * orientation, so custom values for those must be set after it.
 */
#include "engine/render/Screen.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

struct State {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    Rect safeArea{0, 0, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

State& state() {
    static State s;
    return s;
}

} // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
Rect Screen::safeArea() { return state().safeArea; }
ScreenOrientation Screen::orientation() { return state().orientation; }

void Screen::setSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::error("Screen", "ignored screen size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    State& s = state();
    s.width = width;
    s.height = height;
    s.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    // A square screen counts as Portrait, since the test is strictly wider than high.
    s.orientation = width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::setDpi(float dpi) {
    // The negated comparison refuses NaN along with zero and negative values.
    if (!(dpi > 0)) {
        Log::error("Screen", "ignored dpi " + std::to_string(dpi));
        return;
    }
    state().dpi = dpi;
}

void Screen::setSafeArea(Rect area) {
    const float w = static_cast<float>(state().width), h = static_cast<float>(state().height);
    float x0 = std::clamp(area.x, 0.0f, w), y0 = std::clamp(area.y, 0.0f, h);
    // The far edges are clamped from x0 and y0 upwards, so the size cannot turn negative. On a
    // 1280 wide screen, x -10 with width 1300 runs from 0 to 1280, and an area that starts at 1400
    // collapses to width 0 at 1280.
    float x1 = std::clamp(area.xMax(), x0, w), y1 = std::clamp(area.yMax(), y0, h);
    state().safeArea = {x0, y0, x1 - x0, y1 - y0};
}

void Screen::setOrientation(ScreenOrientation orientation) { state().orientation = orientation; }

void Screen::reset() { state() = State{}; }

} // namespace engine
