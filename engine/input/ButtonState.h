#pragma once
// One button's state in the current frame. A press and a release within one
// frame leave both flags set and the button not held, so no click is lost.

namespace engine {

class ButtonState {
public:
    bool held() const { return held_; }
    bool downThisFrame() const { return down_; }
    bool upThisFrame() const { return up_; }

    // Repeated presses of a held button and releases of a free one do nothing.
    void press() {
        if (held_) return;
        held_ = true;
        down_ = true;
    }
    void release() {
        if (!held_) return;
        held_ = false;
        up_ = true;
    }
    void set(bool down) { down ? press() : release(); }
    // Takes on another button's state, replaying from this one's own state
    // enough changes that both of the other's flags of this frame show too.
    void follow(const ButtonState& other) {
        if (other.down_ && other.up_) {
            set(!held_);
            set(!held_);
        }
        set(other.held_);
    }
    void beginFrame() { down_ = up_ = false; }

private:
    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
};

} // namespace engine
