/*
 * Moves a scrollbar in steps derived from the content height. Enabling caches the bar and the
 * content and schedules the step measurement; a button's request, or a direct increment or
 * decrement, then goes through scrollBy, which keeps one scroll routine running at a time.
 */
#include "game/ui/ScrollControllLanguages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/ui/ButtonAction.h"

#include <algorithm>

namespace game {

void ScrollControllLanguages::onEnable() {
    if (auto* scroll = gameObject()->getComponent<engine::ScrollRect>()) {
        scrollBar = scroll->verticalScrollbar;
        contentCoins = scroll->content;
    }
    invoke("SetStep", 0.05f);
}

// A content height of 3200 gives a step of 0.1. Without content, or at zero height, the previous
// step stays.
void ScrollControllLanguages::SetStep() {
    if (engine::RectTransform* content = contentCoins.get(); content && content->size().y > 0)
        step = 320.0f / content->size().y;
}

void ScrollControllLanguages::MoveWhenCardNotVisible(bool moveUp, ButtonAction* buttonAction) {
    lastSelectedButton = buttonAction;
    moveForSelection = true;
    if (moveUp) DecrementForSelection();
    else IncrementForSelection();
}

// Vertical scroll bars read 1 with the content's top in view: down the list
// is towards 0.
void ScrollControllLanguages::IncrementForSelection() { scrollBy(-step); }

void ScrollControllLanguages::DecrementForSelection() { scrollBy(step); }

void ScrollControllLanguages::scrollBy(float delta) {
    engine::Scrollbar* bar = scrollBar.get();
    if (!bar) return;
    // The older routine must stop first, or both would pull the bar towards different targets.
    if (tempCor_) stopRoutine(tempCor_);
    tempCor_ = startRoutine(ScrollTo(std::clamp(bar->value + delta, 0.0f, 1.0f)), "ScrollTo");
}

engine::Routine ScrollControllLanguages::ScrollTo(float target) {
    float elapsed = 0;
    while (elapsed < kScrollSeconds) {
        co_await engine::EndOfFrame{};
        engine::Scrollbar* bar = scrollBar.get();
        if (!bar) co_return;
        const float t = std::clamp(elapsed / kScrollSeconds, 0.0f, 1.0f);
        bar->setValue(bar->value + (target - bar->value) * t);
        elapsed += engine::Time::deltaTime();
    }
    // The flag is cleared before the button is asked, so a new scroll request made during that
    // call is not erased.
    if (!moveForSelection) co_return;
    moveForSelection = false;
    if (ButtonAction* button = lastSelectedButton.get()) button->CheckVisibilityAgain();
}

} // namespace game
