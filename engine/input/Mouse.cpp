/*
 * Gathers a mouse's moves, scrolling and buttons into per-frame state: beginFrame clears delta and
 * scroll, and the calls after it add to them.
 */
#include "engine/input/Mouse.h"

#include "engine/log/Log.h"

namespace engine {

namespace {
const ButtonState kReleased{};
}

const ButtonState& Mouse::button(MouseButton b) const {
    if (!isValid(b)) {
        Log::error("Input", "unknown mouse button " + std::to_string(indexOf(b)));
        return kReleased;
    }
    return buttons_[static_cast<size_t>(b)];
}

void Mouse::beginFrame() {
    delta_ = {};
    scroll_ = {};
    for (ButtonState& b : buttons_) b.beginFrame();
}

void Mouse::moveTo(Vec2 position) {
    // Moves add up within a frame: from (10, 10), going to (15, 10) and then (18, 12) gives a
    // delta of (8, 2). Without placed_, the first move would count as a jump.
    if (placed_) delta_ += position - position_;
    position_ = position;
    placed_ = true;
}

void Mouse::setButton(MouseButton b, bool down) {
    if (!isValid(b)) {
        Log::error("Input", "unknown mouse button " + std::to_string(indexOf(b)) + "; ignored");
        return;
    }
    buttons_[static_cast<size_t>(b)].set(down);
}

void Mouse::followButton(MouseButton b, const ButtonState& other) {
    if (!isValid(b)) {
        Log::error("Input", "unknown mouse button " + std::to_string(indexOf(b)) + "; ignored");
        return;
    }
    buttons_[static_cast<size_t>(b)].follow(other);
}

} // namespace engine
