#pragma once
// A draggable that counts as dropped the moment it enters a drop spot: the
// rule engine alone decides whether that drop was good. Released, it is
// hidden unless the object also carries a drop kind.

#include "engine/core/Handle.h"
#include "game/room/DraggableObject.h"

namespace game {

class DropSpotObject;

class DroppableOnEnterObject : public DraggableObject {
public:
    void OnEnterTriggerInteractable(InteractableCollection* trigger) override;
    void OnExitTriggerInteractable(InteractableCollection* trigger) override;

    DropSpotObject* CurrentDropSpotTrigger() const { return currentDropSpotTrigger_.get(); }

private:
    engine::Handle<DropSpotObject> currentDropSpotTrigger_;
};

} // namespace game
