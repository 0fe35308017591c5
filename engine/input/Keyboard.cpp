/*
 * Keeps one ButtonState per key, indexed by the Key value, and the text typed this frame;
 * beginFrame must run before the frame's events are applied.
 */
#include "engine/input/Keyboard.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace {
// key returns a reference to this for an invalid key, so it has to outlive the call.
const ButtonState kReleased{};
}

const ButtonState& Keyboard::key(Key k) const {
    if (!isValid(k)) {
        Log::error("Input", "unknown key " + std::to_string(indexOf(k)));
        return kReleased;
    }
    return keys_[static_cast<size_t>(k)];
}

bool Keyboard::anyKeyDownThisFrame() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const ButtonState& b) { return b.downThisFrame(); });
}

void Keyboard::beginFrame() {
    for (ButtonState& k : keys_) k.beginFrame();
    text_.clear();
}

void Keyboard::setKey(Key k, bool down) {
    if (!isValid(k)) {
        Log::error("Input", "unknown key " + std::to_string(indexOf(k)) + "; ignored");
        return;
    }
    keys_[static_cast<size_t>(k)].set(down);
}

} // namespace engine
