#pragma once
// An on/off switch: a click or submit flips isOn (unless its group forbids
// switching the last one off), shows `graphic` only while on, and raises
// onValueChanged with the new value, then runs onValueChangedCalls.
// setIsOnWithoutNotify changes the value silently.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
public:
    bool isOn = false;
    Handle<Graphic> graphic;
    Handle<ToggleGroup> group;
    Event<bool> onValueChanged;
    PersistentCallList onValueChangedCalls; // from data

    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onEnable() override;
    void start() override;
    bool onPointerClick(PointerEventData&) override;
    bool handlesPointerClick() const override { return isInteractable(); }
    bool onSubmit() override;

private:
    bool flip(); // false when not interactable
    void showGraphic();
};

} // namespace engine
