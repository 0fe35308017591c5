#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::effectiveInteractable(*gameObject());
}

void Button::press() {
    if (!isInteractable()) return;
    Handle<Button> self(this);
    onClick.raise();
    if (!self) return; // destroyed at once by a listener
    onClickCalls.invoke();
}

bool Button::onPointerDown(PointerEventData&) { return isInteractable(); }

bool Button::onPointerUp(PointerEventData&) { return isInteractable(); }

bool Button::onPointerClick(PointerEventData&) {
    if (!isInteractable()) return false;
    press();
    return true;
}

} // namespace engine
