#pragma once
// How a curve or clip treats times outside its keyed range. Clamp, Once and
// ClampForever hold the end values of a curve; for a clip, Once stops at its
// end and ClampForever holds the last frame while it goes on playing.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

enum class WrapMode { Clamp, Loop, PingPong, Once, ClampForever };

template <>
struct EnumInfo<WrapMode> {
    static constexpr std::array names{
        std::pair{WrapMode::Clamp, std::string_view("Clamp")},
        std::pair{WrapMode::Loop, std::string_view("Loop")},
        std::pair{WrapMode::PingPong, std::string_view("PingPong")},
        std::pair{WrapMode::Once, std::string_view("Once")},
        std::pair{WrapMode::ClampForever, std::string_view("ClampForever")},
    };
};

// Maps t into [start, end] by the mode (a zero-length range returns start).
float wrapTime(float t, float start, float end, WrapMode mode);

} // namespace engine
