#pragma once
// Base of the behaviours of an inventory bar item. The input front end calls
// the *NewInput entry points; they reach Press, Release and Click only while
// `isAcitve` is set. The item's entry is the InventoryObjectCollection on the
// same object.

#include "engine/core/Behaviour.h"

namespace game {

class InventoryObjectCollection;

class InventoryObject : public engine::Behaviour {
public:
    bool isAcitve = true;

    virtual void Click() {}
    virtual void Press() {}
    virtual void Release() {}

    void OnPointerDownNewInput();
    void OnPointerUpNewInput();
    void OnPointerClickNewInput();

    // The entry on the same object; logged when missing.
    InventoryObjectCollection* Entry() const;
};

} // namespace game
