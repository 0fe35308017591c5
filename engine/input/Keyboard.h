#pragma once
// The keyboard's keys in the current frame, and the text typed in it.
// Escape is also the back button.

#include "engine/input/ButtonState.h"
#include "engine/input/InputTypes.h"

#include <array>
#include <string>

namespace engine {

class Keyboard {
public:
    // An invalid key logs an error and reads as never pressed.
    const ButtonState& key(Key k) const;
    bool held(Key k) const { return key(k).held(); }
    bool downThisFrame(Key k) const { return key(k).downThisFrame(); }
    bool upThisFrame(Key k) const { return key(k).upThisFrame(); }
    bool backButtonDown() const { return downThisFrame(Key::Escape); }
    bool anyKeyDownThisFrame() const;
    // UTF-8 text typed this frame (empty when none).
    const std::string& textThisFrame() const { return text_; }

    void beginFrame();
    void setKey(Key k, bool down);
    void addText(const std::string& text) { text_ += text; }

private:
    std::array<ButtonState, static_cast<size_t>(Key::Count)> keys_{};
    std::string text_;
};

} // namespace engine
