/*
 * Ties a button cell to the Button above it and to the video-loaded event. WaitForVideo swaps the
 * label for the loader and holds the button; RefreshAfterVideoLoaded undoes that when the event
 * fires. Two flags keep the event and click bindings from being added twice.
 */
#include "game/liveops/templates/OneCtaSingleButtonField.h"

#include "engine/ui/Button.h"
#include "game/liveops/templates/TemplateDialogBase.h"
#include "game/liveops/templates/TemplatesStatics.h"

namespace game {

engine::Button* OneCtaSingleButtonField::parentButton() const {
    return gameObject() ? gameObject()->getComponentInParent<engine::Button>(true) : nullptr;
}

void OneCtaSingleButtonField::awake() {
    listen();
    // The click binding, unlike the event, survives disabling and is removed only in onDestroy.
    if (engine::Button* button = parentButton(); button && !clickBound_) {
        button->onClick.add(this, &OneCtaSingleButtonField::Clicked);
        clickBound_ = true;
    }
}

void OneCtaSingleButtonField::onEnable() { listen(); }

void OneCtaSingleButtonField::onDisable() {
    stopListening();
    // A disabled cell no longer hears the event, so a button still held for the video would
    // otherwise stay held.
    if (engine::Button* button = parentButton()) button->interactable = true;
}

void OneCtaSingleButtonField::onDestroy() {
    stopListening();
    if (engine::Button* button = parentButton(); button && clickBound_) button->onClick.removeAll(this);
    clickBound_ = false;
}

void OneCtaSingleButtonField::listen() {
    if (listening_) return;
    TemplatesConstants::KinoaVideoLoadedEvent().add(this, &OneCtaSingleButtonField::RefreshAfterVideoLoaded);
    listening_ = true;
}

void OneCtaSingleButtonField::stopListening() {
    if (!listening_) return;
    // The event is reached through its slot and checked, since it may not exist at this point.
    if (TemplatesConstants::kinoaVideoLoadedEvent)
        TemplatesConstants::kinoaVideoLoadedEvent->remove(this, &OneCtaSingleButtonField::RefreshAfterVideoLoaded);
    listening_ = false;
}

void OneCtaSingleButtonField::RefreshAfterVideoLoaded() {
    // Cells of other buttons hear the same event and must not react to it.
    if (buttonID != kShowAdButton || !loaderOnButton.get()) return;
    if (engine::UiText* label = buttonLabelTxt.get()) label->gameObject()->setActive(true);
    loaderOnButton->setActive(false);
    if (engine::Button* button = parentButton()) button->interactable = true;
}

void OneCtaSingleButtonField::WaitForVideo() {
    // Without a loader nothing changes: the label stays and the button is not held.
    if (!loaderOnButton.get()) return;
    if (engine::UiText* label = buttonLabelTxt.get()) label->gameObject()->setActive(false);
    loaderOnButton->setActive(true);
    if (engine::Button* button = parentButton()) button->interactable = false;
}

void OneCtaSingleButtonField::Clicked() {
    if (!gameObject()) return;
    if (TemplateDialogBase* dialog = gameObject()->getComponentInParent<TemplateDialogBase>(true)) dialog->ButtonClicked(*this);
}

} // namespace game
