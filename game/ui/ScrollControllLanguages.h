#pragma once
// Scrolls the language list one step at a time for gamepad selection: a
// step aims the vertical scrollbar `step` further down (Increment) or up
// (Decrement), clamped to 0..1 (1 is the top), `step` being 320 canvas
// units of the content, measured 0.05 s after enabling. The value moves
// there over 0.25 s, at the end of each frame by the elapsed share of the
// way left, so it may stop just short. When a selected button asked for the
// scroll, it is asked again at the end whether it is visible now.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
class Scrollbar;
} // namespace engine

namespace game {

class ButtonAction;

class ScrollControllLanguages : public engine::Behaviour {
public:
    static constexpr float kScrollSeconds = 0.25f;

    engine::Handle<engine::Scrollbar> scrollBar;
    float step = 0.1f;
    engine::Handle<engine::RectTransform> contentCoins;
    engine::Handle<ButtonAction> lastSelectedButton;
    bool moveForSelection = false;

    void onEnable() override;
    void SetStep(); // delayed call by name, 0.05 s after enabling
    void MoveWhenCardNotVisible(bool moveUp, ButtonAction* buttonAction);
    void IncrementForSelection();
    void DecrementForSelection();

private:
    void scrollBy(float delta);
    engine::Routine ScrollTo(float target);
    engine::RoutineHandle tempCor_;
};

} // namespace game
