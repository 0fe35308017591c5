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

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::WrapMode, Clamp, Loop, PingPong, Once, ClampForever);

namespace engine {

// Maps t into [start, end] by the mode (a zero-length range returns start).
float wrapTime(float t, float start, float end, WrapMode mode);

} // namespace engine
