#pragma once
// What an animator reports about a layer's current or next state.

#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string name;          // empty: no state
    std::string tag;
    float normalizedTime = 0;  // 1 per clip length played; grows past 1 while looping
    float length = 0;          // the clip's length in seconds
    float speed = 1;           // the state's speed times its multiplier
    bool loop = false;

    bool isName(std::string_view n) const { return name == n; }
    bool isTag(std::string_view t) const { return tag == t; }
};

} // namespace engine
