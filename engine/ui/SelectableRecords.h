#pragma once
// The data records of a Selectable: how each visual state looks (colour
// tint, sprite swap, animation trigger) and how navigation leaves it.

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Selectable;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint, SpriteSwap, Animation };
enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);
DESKBOUND_ENUM_NAMES(engine::SelectableTransition, None, ColorTint, SpriteSwap, Animation);
DESKBOUND_ENUM_NAMES(engine::NavigationMode, None, Horizontal, Vertical, Automatic, Explicit);

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f; // seconds, unscaled
};

// Sprites shown instead of the target image's own; empty keeps it.
struct SpriteState {
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string selectedSprite;
    std::string disabledSprite;
};

// Trigger names set on an Animator of the same object.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Handle<Selectable> selectOnUp; // Explicit only
    Handle<Selectable> selectOnDown;
    Handle<Selectable> selectOnLeft;
    Handle<Selectable> selectOnRight;
};

} // namespace engine
