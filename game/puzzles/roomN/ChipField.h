#pragma once
// A field of the red chips' track: the chip on it, and the arc of the hop
// onto it (`arcMode`, `arcHeight`, `arcCurve`).

#include "game/puzzles/roomN/ChipArc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class RedChip;

class ChipField : public engine::Behaviour {
public:
    engine::Handle<RedChip> currentChip;
    ArcMode arcMode = ArcMode::None;
    float arcHeight = 1.5f;
    engine::AnimationCurve arcCurve = ChipArc{}.arcCurve;

    ChipArc arc() const { return {arcMode, arcHeight, arcCurve}; }
};

} // namespace game
