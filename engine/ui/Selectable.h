#pragma once
// The base of every widget the player can select: buttons, toggles,
// sliders, scroll bars and input fields. It tracks its visual state from
// the pointer (enter, exit, down, up), the event system's selection and its
// interactable flag (and the canvas groups'), and shows the state by the
// chosen transition on targetGraphic (a Graphic of this object when unset):
// a colour tint faded over colors.fadeDuration, a sprite swap on an image,
// or a trigger set on an Animator of this object. Moves from the keyboard
// or a gamepad leave it by `navigation`: along one axis, by geometry
// (Automatic: the nearest selectable whose centre lies in that direction,
// angle weighted) or to the explicit neighbours.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/NavigationHandler.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/SelectableRecords.h"

namespace engine {

class Graphic;

class Selectable : public Behaviour, public PointerHandler, public NavigationHandler {
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    Navigation navigation;
    Handle<Graphic> targetGraphic;

    bool isInteractable() const; // own flag, enabled, and the canvas groups
    bool isHighlighted() const { return hovered_; }
    bool isPressed() const { return pressed_; }
    bool isSelected() const;
    SelectionState currentSelectionState() const;
    // Makes this the event system's selected object.
    void select();

    // The selectable a move in this direction reaches, or null.
    Selectable* findSelectable(MoveDirection direction) const;
    Selectable* findSelectableOnLeft() const { return findSelectable(MoveDirection::Left); }
    Selectable* findSelectableOnRight() const { return findSelectable(MoveDirection::Right); }
    Selectable* findSelectableOnUp() const { return findSelectable(MoveDirection::Up); }
    Selectable* findSelectableOnDown() const { return findSelectable(MoveDirection::Down); }

    void onEnable() override;
    void onDisable() override;
    void update() override;

    bool onPointerEnter(PointerEventData&) override;
    bool onPointerExit(PointerEventData&) override;
    bool onPointerDown(PointerEventData&) override;
    bool onPointerUp(PointerEventData&) override;
    bool handlesPointerClick() const override { return false; }
    bool onMove(MoveDirection direction) override;

protected:
    Graphic* transitionGraphic() const; // targetGraphic or the object's own
    // Shows the current state at once (no fade); widgets call it after
    // changing what they draw.
    void refreshState() { applyState(true); }

private:
    void applyState(bool instant);
    Selectable* findByGeometry(Vec2 direction) const;

    bool hovered_ = false;
    bool pressed_ = false;
    bool shown_ = false;
    SelectionState shownState_ = SelectionState::Normal;
    Color fadeFrom_{1, 1, 1, 1};
    Color fadeTo_{1, 1, 1, 1};
    float fadeTime_ = 0;
    float fadeLength_ = 0;
};

} // namespace engine
