/*
 * Scrolls the coins page by arrow presses or to bring a selected card into view. Enabling hooks
 * the arrows and, with enough cards, has the step worked out; move starts a routine that eases the
 * bar and then lets a waiting button check its visibility again.
 */
#include "game/shop/ScrollControllShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/shop/ShopUi.h"
#include "game/ui/ButtonAction.h"

#include <algorithm>

namespace game {

namespace {
using shop_ui::setShown;
} // namespace

void ScrollControllShop::onEnable() {
    if (engine::Button* left = leftArrow.get()) left->onClick.add(this, &ScrollControllShop::Decrement);
    if (engine::Button* right = rightArrow.get()) right->onClick.add(this, &ScrollControllShop::Increment);
    const engine::RectTransform* content = contentCoins.get();
    const bool arrows = content && content->gameObject()->childCount() >= static_cast<std::size_t>(kCardsForArrows);
    setShown(leftArrow, arrows);
    setShown(rightArrow, arrows);
    if (arrows) invoke("CalculateStepForScroll", 0.05f);
}

void ScrollControllShop::onDisable() {
    if (engine::Button* left = leftArrow.get()) left->onClick.removeAll(this);
    if (engine::Button* right = rightArrow.get()) right->onClick.removeAll(this);
}

void ScrollControllShop::CalculateStepForScroll() {
    const engine::RectTransform* content = contentCoins.get();
    // The bar's value spans 0 to 1, so wider content gets a smaller step. A width of zero keeps
    // the old step.
    if (content && content->size().x > 0) step = kStepUnits / content->size().x;
}

// From 0.9 with a step of 0.25 to the right, the clamp gives 1.
float ScrollControllShop::target(float value, float step, int direction) {
    return std::clamp(value + static_cast<float>(direction) * step, 0.0f, 1.0f);
}

void ScrollControllShop::move(int direction, float time) {
    const engine::Scrollbar* bar = scrollBar.get();
    if (!bar) return;
    startRoutine(LerpScroll(target(bar->value, step, direction), time));
}

void ScrollControllShop::MoveWhenCardNotVisible(bool moveRight, ButtonAction* button) {
    lastSelectedButton_ = button;
    moveForSelection_ = true;
    if (moveRight) IncrementForSelection();
    else DecrementForSelection();
}

// Each frame covers a growing share of the gap that is left: at 0.1 of 0.4 seconds, a quarter of
// it. A time of zero moves nothing.
engine::Routine ScrollControllShop::LerpBar(engine::Handle<engine::Scrollbar> bar, float endValue, float time) {
    float elapsed = 0;
    while (elapsed < time) {
        if (engine::Scrollbar* b = bar.get()) b->value += (endValue - b->value) * std::clamp(elapsed / time, 0.0f, 1.0f);
        elapsed += engine::Time::deltaTime();
        co_await engine::EndOfFrame{};
    }
}

engine::Routine ScrollControllShop::LerpScroll(float endValue, float time) {
    co_await LerpBar(scrollBar, endValue, time);
    if (moveForSelection_) {
        // Cleared before the call, so a new request made from within it keeps its own flag.
        moveForSelection_ = false;
        if (ButtonAction* button = lastSelectedButton_.get()) button->CheckVisibilityAgain();
    }
}

} // namespace game
