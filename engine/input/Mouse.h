#pragma once
// A mouse (the real one, or the virtual one): position, per-frame delta and
// scroll, and three buttons. Positions are screen pixels, origin bottom left.

#include "engine/input/ButtonState.h"
#include "engine/input/InputTypes.h"
#include "engine/math/Vector.h"

#include <array>
#include <string>

namespace engine {

class Mouse {
public:
    explicit Mouse(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    Vec2 position() const { return position_; }
    Vec2 delta() const { return delta_; }   // movement this frame
    Vec2 scroll() const { return scroll_; } // wheel this frame; y > 0 is up
    // An invalid button logs an error and reads as never pressed.
    const ButtonState& button(MouseButton b) const;
    const ButtonState& left() const { return button(MouseButton::Left); }
    const ButtonState& right() const { return button(MouseButton::Right); }
    const ButtonState& middle() const { return button(MouseButton::Middle); }

    void beginFrame();
    // The first move only places the pointer; it makes no delta.
    void moveTo(Vec2 position);
    void setButton(MouseButton b, bool down);
    void followButton(MouseButton b, const ButtonState& other);
    void addScroll(Vec2 delta) { scroll_ += delta; }

private:
    std::string name_;
    Vec2 position_, delta_, scroll_;
    bool placed_ = false;
    std::array<ButtonState, static_cast<size_t>(MouseButton::Count)> buttons_{};
};

} // namespace engine
