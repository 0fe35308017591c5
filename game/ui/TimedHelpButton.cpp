/*
 * Polls the help controller for the refill fraction and redraws only when it differs from the last
 * one seen. setFill switches between the refilling and the ready look, while refresh moves the
 * bar; enabling picks the look and update keeps it current.
 */
#include "game/ui/TimedHelpButton.h"

namespace game {

namespace {

void showGraphic(const engine::Handle<engine::UiImage>& image, bool on) {
    if (engine::UiImage* i = image.get()) i->gameObject()->setActive(on);
}

} // namespace

float TimedHelpButton::fraction() const {
    RenewableHintsSkipsController* help = RenewableHintsSkipsController::instance.get();
    // Without a controller the help counts as full, so the button stays pressable.
    return help ? help->GetHelpPercentageFilled(helpType) : 1.0f;
}

void TimedHelpButton::onEnable() {
    RenewableHintsSkipsController* help = RenewableHintsSkipsController::instance.get();
    if (!help || help->HasHelpAvailable(helpType)) {
        currentFill = lastFill_ = 1;
        setFill(false);
        return;
    }
    setFill(true);
    // -1 makes the first update see a change and place the bar, even at a fraction of 0.
    lastFill_ = -1;
    currentFill = help->GetHelpPercentageFilled(helpType);
}

void TimedHelpButton::update() {
    currentFill = fraction();
    if (currentFill == lastFill_) return;
    lastFill_ = currentFill;
    if (currentFill < 1) {
        if (!fillEnabled_) setFill(true);
        refresh();
    } else if (fillEnabled_) {
        setFill(false);
    }
}

void TimedHelpButton::refresh() {
    if (engine::UiImage* fill = leftFillImage.get()) fill->fillAmount = currentFill;
    // At 0.25 the line sits at 139.75 - 279.5 = -139.75, a quarter of the way across.
    if (engine::RectTransform* line = lineTransform.get())
        line->anchoredPosition.x = currentFill * kBarWidth - kBarWidth / 2;
}

void TimedHelpButton::setFill(bool on) {
    fillEnabled_ = on;
    showGraphic(leftFillImage, on);
    showGraphic(overlayImage, on);
    if (engine::RectTransform* line = lineTransform.get()) line->gameObject()->setActive(on);
    if (engine::UiImage* icon = iconImage.get()) icon->color = engine::Color{1, 1, 1, on ? 0.7f : 1.0f};
    if (engine::GameObject* bulb = disabledBulb.get()) bulb->setActive(on);
    engine::Button* b = button.get() ? button.get() : gameObject()->getComponent<engine::Button>();
    if (b) b->interactable = !on;
}

} // namespace game
