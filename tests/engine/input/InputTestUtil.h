#pragma once
// A frame loop on a fake clock with an input system, for input tests.

#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace input_test {

struct InputFixture : ::testing::Test {
    engine::FakeClock clock;
    engine::FrameLoop loop{&clock, 1};
    engine::InputSystem input{loop};

    InputFixture() { loop.setFixedFrameStep(1 / 60.f); }
    void frame() { loop.frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) loop.frame();
    }
};

// Records an action's events as "started", "performed", "canceled".
struct ActionLog {
    std::vector<std::string> events;
    void watch(engine::InputAction& a) {
        a.started.add([this](const engine::InputAction&) { events.push_back("started"); });
        a.performed.add([this](const engine::InputAction&) { events.push_back("performed"); });
        a.canceled.add([this](const engine::InputAction&) { events.push_back("canceled"); });
    }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
};

using Strings = std::vector<std::string>;

} // namespace input_test
