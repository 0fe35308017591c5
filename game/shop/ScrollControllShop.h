#pragma once
// Sideways stepping of a shop page: the arrows move the scroll bar one step
// (a fraction of the scroll range, kept in 0..1) with an eased approach; a
// gamepad selection that leaves the visible area asks for a step too, and
// its button checks its visibility again after the move. The arrows show
// only for a content of 6 or more cards, and then one step is 420 units.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace game {

class ButtonAction;

class ScrollControllShop : public engine::Behaviour {
public:
    static constexpr float kStepUnits = 420;
    static constexpr int kCardsForArrows = 6;

    engine::Handle<engine::Scrollbar> scrollBar;
    float step = 0.1f;
    engine::Handle<engine::RectTransform> contentCoins;
    engine::Handle<engine::Button> leftArrow, rightArrow;

    void onEnable() override;
    void onDisable() override;
    void Increment() { move(+1, 0.5f); }
    void Decrement() { move(-1, 0.5f); }
    void IncrementForSelection() { move(+1, 0.4f); }
    void DecrementForSelection() { move(-1, 0.4f); }
    void MoveWhenCardNotVisible(bool moveRight, ButtonAction* button);
    void CalculateStepForScroll();
    engine::Routine LerpScroll(float endValue, float time);
    // Eases the bar toward endValue for `time` seconds (no final snap).
    static engine::Routine LerpBar(engine::Handle<engine::Scrollbar> bar, float endValue, float time);

    // The value one step from `value` in direction (+1 or -1), within 0..1.
    static float target(float value, float step, int direction);

private:
    void move(int direction, float time);
    engine::Handle<ButtonAction> lastSelectedButton_;
    bool moveForSelection_ = false;
};

} // namespace game
