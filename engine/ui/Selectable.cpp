/*
 * Derives one visual state from interactability, pointer flags and the event system's selection,
 * and shows it as a tint, sprite or trigger. Pointer handlers only record flags; applyState, run
 * from update, polls the state, so a change in a canvas group or the selection needs no
 * notification. The chosen transition starts when the state differs from the last one shown, while
 * a tint fade advances on every call. Directional moves pick a neighbour, explicit or by screen
 * geometry, and select it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

Color scaled(Color c, float multiplier) {
    return {std::clamp(c.r * multiplier, 0.0f, 1.0f), std::clamp(c.g * multiplier, 0.0f, 1.0f),
            std::clamp(c.b * multiplier, 0.0f, 1.0f), std::clamp(c.a * multiplier, 0.0f, 1.0f)};
}

Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color tintFor(const ColorBlock& c, SelectionState s) {
    switch (s) {
    case SelectionState::Highlighted: return scaled(c.highlightedColor, c.colorMultiplier);
    case SelectionState::Pressed: return scaled(c.pressedColor, c.colorMultiplier);
    case SelectionState::Selected: return scaled(c.selectedColor, c.colorMultiplier);
    case SelectionState::Disabled: return scaled(c.disabledColor, c.colorMultiplier);
    case SelectionState::Normal: break;
    }
    return scaled(c.normalColor, c.colorMultiplier);
}

const std::string& spriteFor(const SpriteState& s, SelectionState state) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    switch (state) {
    case SelectionState::Highlighted: return s.highlightedSprite;
    case SelectionState::Pressed: return s.pressedSprite;
    case SelectionState::Selected: return s.selectedSprite;
    case SelectionState::Disabled: return s.disabledSprite;
    case SelectionState::Normal: break;
    }
    return none;
}

const std::string& triggerFor(const AnimationTriggers& t, SelectionState state) {
    switch (state) {
    case SelectionState::Highlighted: return t.highlightedTrigger;
    case SelectionState::Pressed: return t.pressedTrigger;
    case SelectionState::Selected: return t.selectedTrigger;
    case SelectionState::Disabled: return t.disabledTrigger;
    case SelectionState::Normal: break;
    }
    return t.normalTrigger;
}

// Up is +y, so the geometry search relies on screen rects whose y grows upwards.
Vec2 unitOf(MoveDirection d) {
    switch (d) {
    case MoveDirection::Left: return {-1, 0};
    case MoveDirection::Right: return {1, 0};
    case MoveDirection::Up: return {0, 1};
    case MoveDirection::Down: return {0, -1};
    case MoveDirection::None: break;
    }
    return {};
}

Vec2 centreOf(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

} // namespace

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::effectiveInteractable(*gameObject());
}

bool Selectable::isSelected() const {
    const EventSystem* es = EventSystem::current();
    return es && es->selectedGameObject() == gameObject();
}

// The order of the tests is the priority: disabled hides everything else, and a selected widget
// under the pointer shows as highlighted until the pointer leaves.
SelectionState Selectable::currentSelectionState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    if (isSelected()) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::select() {
    if (EventSystem* es = EventSystem::current()) es->setSelectedGameObject(gameObject());
}

Graphic* Selectable::transitionGraphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject()->getComponent<Graphic>();
}

void Selectable::onEnable() { applyState(true); }

// Drops the pointer flags, since the matching exit or up may not arrive while disabled, and undoes
// the tint and sprite override. Clearing shown_ makes the next applyState start its transition
// even if the state is the same as before.
void Selectable::onDisable() {
    hovered_ = pressed_ = false;
    if (Graphic* g = transitionGraphic()) g->stateTint = {1, 1, 1, 1};
    if (auto* image = dynamic_cast<UiImage*>(transitionGraphic())) image->overrideSprite.clear();
    shown_ = false;
}

void Selectable::update() { applyState(false); }

void Selectable::applyState(bool instant) {
    const SelectionState state = currentSelectionState();
    Graphic* g = transitionGraphic();
    if (!shown_ || state != shownState_) {
        const bool first = !shown_;
        shown_ = true;
        shownState_ = state;
        switch (transition) {
        case SelectableTransition::ColorTint:
            if (g) {
                // The fade starts from the tint now on the graphic, so a state change in the
                // middle of a fade continues without a jump.
                fadeFrom_ = g->stateTint;
                fadeTo_ = tintFor(colors, state);
                fadeTime_ = 0;
                fadeLength_ = instant || first ? 0 : std::max(0.0f, colors.fadeDuration);
            }
            break;
        case SelectableTransition::SpriteSwap:
            if (auto* image = dynamic_cast<UiImage*>(g)) image->overrideSprite = spriteFor(spriteState, state);
            break;
        case SelectableTransition::Animation: {
            TypeRegistry& reg = TypeRegistry::instance();
            // Components are matched by having a SetTrigger method, not by type. All five triggers
            // are reset before one is set, so a trigger still pending from an earlier state can't
            // fire late.
            for (const auto& c : gameObject()->components()) {
                if (!reg.hasMethod(*c, "SetTrigger")) continue;
                for (SelectionState s : {SelectionState::Normal, SelectionState::Highlighted, SelectionState::Pressed,
                                         SelectionState::Selected, SelectionState::Disabled})
                    reg.invoke(*c, "ResetTrigger", triggerFor(animationTriggers, s));
                reg.invoke(*c, "SetTrigger", triggerFor(animationTriggers, state));
            }
            break;
        }
        case SelectableTransition::None: break;
        }
    }
    // Outside the state check because a fade spans many frames: with a 0.1 s fade and 0.025 s
    // frames, t goes 0.25, 0.5, 0.75, 1. An instant call adds the whole length and so finishes a
    // running fade; a zero length gives t = 1 without dividing. Unscaled time keeps fades running
    // when game time is slowed or paused.
    if (transition == SelectableTransition::ColorTint && g) {
        fadeTime_ += instant ? fadeLength_ : Time::unscaledDeltaTime();
        const float t = fadeLength_ > 0 ? std::min(1.0f, fadeTime_ / fadeLength_) : 1.0f;
        g->stateTint = lerp(fadeFrom_, fadeTo_, t);
    }
}

// Hover is recorded even when not interactable, so the highlight appears as soon as the widget
// becomes interactable under a resting pointer.
bool Selectable::onPointerEnter(PointerEventData&) {
    hovered_ = true;
    return true;
}

bool Selectable::onPointerExit(PointerEventData&) {
    hovered_ = false;
    return true;
}

bool Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return false;
    pressed_ = true;
    return true;
}

bool Selectable::onPointerUp(PointerEventData&) {
    // The press is cleared even if the widget was disabled while held, and the release still
    // counts as handled because its press was.
    const bool was = pressed_;
    pressed_ = false;
    return was || isInteractable();
}

bool Selectable::onMove(MoveDirection direction) {
    Selectable* next = findSelectable(direction);
    if (!next) return false;
    next->select();
    return true;
}

// Explicit mode never falls back to geometry: an unset or non-interactable neighbour gives null.
// The single-axis modes refuse moves across their axis, and a move of None finds nothing in any
// mode.
Selectable* Selectable::findSelectable(MoveDirection direction) const {
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    switch (navigation.mode) {
    case NavigationMode::None: return nullptr;
    case NavigationMode::Explicit: {
        Selectable* s = nullptr;
        if (direction == MoveDirection::Left) s = navigation.selectOnLeft.get();
        else if (direction == MoveDirection::Right) s = navigation.selectOnRight.get();
        else if (direction == MoveDirection::Up) s = navigation.selectOnUp.get();
        else if (direction == MoveDirection::Down) s = navigation.selectOnDown.get();
        return s && s->isInteractable() ? s : nullptr;
    }
    case NavigationMode::Horizontal:
        if (!horizontal) return nullptr;
        break;
    case NavigationMode::Vertical:
        if (horizontal || direction == MoveDirection::None) return nullptr;
        break;
    case NavigationMode::Automatic: break;
    }
    return findByGeometry(unitOf(direction));
}

Selectable* Selectable::findByGeometry(Vec2 dir) const {
    if (dir == Vec2{}) return nullptr;
    const Rect own = UiTree::screenRect(*gameObject());
    // From the middle of the edge that faces the move.
    const Vec2 from = centreOf(own) + Vec2{dir.x * own.width * 0.5f, dir.y * own.height * 0.5f};
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (Selectable* s : gameObject()->world().findObjectsOfType<Selectable>()) {
        // Mode None also keeps a widget from being found here, though another widget's explicit
        // link can still reach it.
        if (s == this || !s->isInteractable() || s->navigation.mode == NavigationMode::None) continue;
        const Vec2 to = centreOf(UiTree::screenRect(*s->gameObject())) - from;
        const float along = to.x * dir.x + to.y * dir.y;
        // Drops candidates behind or exactly beside the edge point; it also keeps a zero distance
        // out of the division below.
        if (along <= 0) continue;
        // Nearer and straighter wins: along / |to|^2.
        const float score = along / (to.x * to.x + to.y * to.y);
        // Moving right, a centre at (100, 0) from the edge scores 0.01 and one at (100, 100)
        // scores 0.005, so the straight one wins. On a tie the first found stays.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

} // namespace engine
