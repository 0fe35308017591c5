#pragma once
// A draggable that runs scene events as it touches or leaves named room
// objects: for each entry of triggerEvents whose interactableName is the
// other object's, onEnterTrigger on entering and onExitTrigger on leaving.

#include "game/room/DraggableObject.h"

#include "engine/core/PersistentCall.h"

#include <string>
#include <vector>

namespace game {

class OnEnterExitInteractable : public DraggableObject {
public:
    struct TriggerEvent {
        std::string interactableName;
        engine::PersistentCallList onEnterTrigger;
        engine::PersistentCallList onExitTrigger;
    };

    std::vector<TriggerEvent> triggerEvents;

    void OnEnterTriggerInteractable(InteractableCollection* trigger) override;
    void OnExitTriggerInteractable(InteractableCollection* trigger) override;

private:
    void Run(const InteractableCollection* trigger, bool enter) const;
};

} // namespace game
