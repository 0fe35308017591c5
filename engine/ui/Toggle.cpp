/*
 * Keeps the on state, its graphic and its group in step. Clicks and submits pass through flip to
 * setIsOn, which asks the group, stores the state and then notifies; the silent setter does only
 * the storing and showing.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn) return;
    ToggleGroup* g = group.get();
    if (!on && g && !g->allowSwitchOff && !g->otherToggleOn(*this)) return; // the last one stays on
    setIsOnWithoutNotify(on);
    Handle<Toggle> self(this);
    if (on && g) g->notifyToggleOn(*this);
    // Turning the others off runs their listeners, which may destroy this toggle.
    if (!self) return;
    onValueChanged.raise(isOn);
    if (!self) return;
    onValueChangedCalls.invoke();
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn = on;
    showGraphic();
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showGraphic();
}

void Toggle::start() { showGraphic(); }

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn);
}

bool Toggle::flip() {
    if (!isInteractable()) return false;
    setIsOn(!isOn);
    return true;
}

bool Toggle::onPointerClick(PointerEventData&) { return flip(); }

bool Toggle::onSubmit() { return flip(); }

} // namespace engine
