#pragma once
// A clickable UI element: a press and release on it (the release on the
// same object, or one of its children) while it is interactable, inside
// interactable canvas groups, raises onClick and then runs onClickCalls.
// Submit (Enter, a gamepad's south button) on the selected button does too.

#include "engine/core/Event.h"
#include "engine/core/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<> onClick;
    PersistentCallList onClickCalls; // from data

    // Raises the click as a tap would (used by gamepad navigation and tests).
    void press();

    bool onPointerClick(PointerEventData&) override;
    bool handlesPointerClick() const override { return isInteractable(); }
    bool onSubmit() override;
};

} // namespace engine
