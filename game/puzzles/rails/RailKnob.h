#pragma once
// A knob of the rails puzzle, on the object that carries its collider:
// `targetPointIndex` is the index, in the controller's point list, of the
// point it must end on, within `snapDistance`. `ID` and `knobColor` are
// labels. SetHighlighted tints its sprite (the scene may call it; the puzzle
// never does).

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class KnobColor { Yellow = 0, Red = 1, Blue = 2 };

class RailKnob : public engine::Behaviour {
public:
    int ID = 0;
    KnobColor knobColor = KnobColor::Yellow;
    int targetPointIndex = 0;
    float snapDistance = 0.2f;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Color highlightColor{1, 1, 1, 1};
    engine::Color originalColor{};

    void start() override;
    void SetHighlighted(bool highlighted);
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::KnobColor, Yellow, Red, Blue);
