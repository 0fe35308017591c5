#pragma once
// Base of every room object kind the player can touch. The object also
// carries an InteractableCollection, which names it. Positions handed in are
// screen pixels (z 0); each kind converts them to world space itself. The
// input hub hands input only to interactables whose `isActive` is set.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

#include <string>

namespace game {

class InteractableCollection;

class InteractableObject : public engine::Behaviour {
public:
    bool isActive = true;

    virtual void MouseDown(engine::Vec3 mousePosition);
    virtual void MouseDrag(engine::Vec3 mousePosition);
    virtual void MouseUp(engine::Vec3 mousePosition, bool isClick);
    virtual void OnEnterTriggerInteractable(InteractableCollection* trigger);
    virtual void OnStayTriggerInteractable(InteractableCollection* trigger);
    virtual void OnExitTriggerInteractable(InteractableCollection* trigger);

    void SetActive(bool active) { isActive = active; }
    void ToggleActive() { isActive = !isActive; }
    // The interactable name of the collection on the same object; empty
    // (and logged) when the object has none.
    std::string GetInteractableName() const;

    void onTriggerEnter2D(engine::Collider2D* other) override;
    void onTriggerStay2D(engine::Collider2D* other) override;
    void onTriggerExit2D(engine::Collider2D* other) override;
};

} // namespace game
