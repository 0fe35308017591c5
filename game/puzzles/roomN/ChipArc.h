#pragma once
// How a red chip hops onto a field: straight (None), or raised (Up) or
// lowered (Down) along the world up axis by curve(t) x height over the
// hop's progress t.

#include "engine/animation/AnimationCurve.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class ArcMode { None = 0, Up = 1, Down = 2 };

struct ChipArc {
    ArcMode arcMode = ArcMode::None;
    float arcHeight = 1.5f;
    // Flat by default: 0 at both ends.
    engine::AnimationCurve arcCurve = engine::AnimationCurve::easeInOut(0, 0, 1, 0);

    // Seconds a hop takes: 0.25 straight, else 0.4.
    float seconds() const { return arcMode == ArcMode::None ? 0.25f : 0.4f; }
    // The offset in y at progress t (clamped to 0..1).
    float lift(float t) const;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::ArcMode, None, Up, Down);
