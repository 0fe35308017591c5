#include "engine/ui/Button.h"

namespace engine {

void Button::press() {
    if (!isInteractable()) return;
    Handle<Button> self(this);
    onClick.raise();
    if (!self) return; // destroyed at once by a listener
    onClickCalls.invoke();
}

bool Button::onPointerClick(PointerEventData&) { return onSubmit(); }

bool Button::onSubmit() {
    if (!isInteractable()) return false;
    press();
    return true;
}

} // namespace engine
