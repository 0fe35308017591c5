#pragma once
// A draggable that reports that it overlaps a drop spot: each physics step of
// a contact with an object carrying a DropSpotObject, it raises
// interactableStayingOnMove with itself and that spot, at most once per
// minimumTimeBetweenMoves seconds of real time. Overlaps of other room
// objects report the spot last overlapped until it is left.

#include "game/room/DraggableObject.h"

#include "engine/core/Handle.h"
#include "game/room/DropSpotObject.h"

namespace game {

class StayingOnMoveObject : public DraggableObject {
public:
    float minimumTimeBetweenMoves = 0;

    void OnStayTriggerInteractable(InteractableCollection* trigger) override;
    void OnExitTriggerInteractable(InteractableCollection* trigger) override;
    void StayedInObject();

private:
    engine::Handle<DropSpotObject> currentDropSpotTrigger_;
    double timeOfLastMove_ = 0;
    bool moved_ = false;
};

} // namespace game
