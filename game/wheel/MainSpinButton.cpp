/*
 * Mirrors the wheel controller's state on a menu button. Enabling subscribes to its state and time
 * events and draws once; later events redraw through ApplyState and ApplyTime, which read the
 * controller afresh. The subscription is tied to the controller held in listened_, so it is
 * removed from that same object even if the instance has changed since.
 */
#include "game/wheel/MainSpinButton.h"

#include "game/wheel/SpinTheWheelController.h"

namespace game {

namespace {

void spinButtonPart(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

} // namespace

void MainSpinButton::awake() {
    // Taken before ApplyState can tint the icon grey; a later reading could save the grey as the
    // normal colour.
    if (engine::UiImage* image = icon.get()) iconColor_ = image->color;
}

void MainSpinButton::onEnable() {
    // Drops an earlier subscription first, so enabling twice does not register the handlers twice.
    stopListening();
    if (SpinTheWheelController* wheel = SpinTheWheelController::instance.get()) {
        wheel->wheelStateChanged.add(this, &MainSpinButton::ApplyState);
        wheel->wheelTimeChanged.add(this, &MainSpinButton::ApplyTime);
        listened_ = wheel;
    }
    // Changes raised while the button was disabled were not heard, so the current state is drawn
    // at once.
    ApplyState();
}

void MainSpinButton::onDisable() { stopListening(); }

void MainSpinButton::onDestroy() { stopListening(); }

void MainSpinButton::stopListening() {
    if (SpinTheWheelController* wheel = listened_.get()) {
        wheel->wheelStateChanged.removeAll(this);
        wheel->wheelTimeChanged.removeAll(this);
    }
    listened_ = {};
}

void MainSpinButton::ApplyState() {
    using State = SpinTheWheelController::WheelState;
    const SpinTheWheelController* wheel = SpinTheWheelController::instance.get();
    const State state = wheel ? wheel->wheelState : State::Disabled;
    const bool spin = state == State::FreeSpinAvailable || state == State::VideoAvailable;
    if (engine::UiImage* image = icon.get()) image->color = state == State::Disabled ? kGreyed : iconColor_;
    if (engine::Button* b = button.get()) b->interactable = spin;
    spinButtonPart(spinningLook, spin);
    spinButtonPart(timeLabel, state == State::TimeLocked);
    // Fills the label now instead of leaving old text until the next tick.
    if (state == State::TimeLocked) ApplyTime();
}

void MainSpinButton::ApplyTime() {
    const SpinTheWheelController* wheel = SpinTheWheelController::instance.get();
    if (!wheel) return;
    if (engine::UiText* text = timeText.get()) text->text = SpinTheWheelController::CountdownText(wheel->secondsToNewSpin);
}

} // namespace game
