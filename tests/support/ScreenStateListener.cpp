// Every test binary runs each suite and each test on the screen it found:
// the size, dpi, safe area and orientation in place when a suite or test
// starts (and the render quality) are put back when it ends, so a test that sets its own screen
// leaves nothing to the tests that run after it, in any order.

#include "engine/render/RenderQuality.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ScreenState {
    int width = engine::Screen::width();
    int height = engine::Screen::height();
    float dpi = engine::Screen::dpi();
    engine::Rect safeArea = engine::Screen::safeArea();
    engine::ScreenOrientation orientation = engine::Screen::orientation();
    engine::RenderQuality quality = engine::RenderQuality::current();

    void restore() const {
        engine::Screen::setSize(width, height);
        engine::Screen::setDpi(dpi);
        engine::Screen::setSafeArea(safeArea);
        engine::Screen::setOrientation(orientation);
        engine::RenderQuality::set(quality);
    }
};

class ScreenStateListener : public testing::EmptyTestEventListener {
public:
    void OnTestSuiteStart(const testing::TestSuite&) override { kept_.emplace_back(); }
    void OnTestSuiteEnd(const testing::TestSuite&) override { pop(); }
    void OnTestStart(const testing::TestInfo&) override { kept_.emplace_back(); }
    void OnTestEnd(const testing::TestInfo&) override { pop(); }

private:
    void pop() {
        if (kept_.empty()) return;
        kept_.back().restore();
        kept_.pop_back();
    }

    std::vector<ScreenState> kept_;
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ScreenStateListener);
    return true;
}();

} // namespace
