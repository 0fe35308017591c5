#pragma once
// A clickable UI element: a press and release on it (the release on the
// same object, or one of its children) while it is interactable, inside
// interactable canvas groups, raises onClick and then runs onClickCalls.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/PersistentCall.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Button : public Behaviour, public PointerHandler {
public:
    bool interactable = true;
    Event<> onClick;
    PersistentCallList onClickCalls; // from data

    bool isInteractable() const; // own flag and the canvas groups
    // Raises the click as a tap would (used by gamepad navigation and tests).
    void press();

    bool onPointerDown(PointerEventData&) override;
    bool onPointerUp(PointerEventData&) override;
    bool onPointerClick(PointerEventData&) override;
    bool handlesPointerClick() const override { return isInteractable(); }
};

} // namespace engine
