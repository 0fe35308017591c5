#pragma once
// A draggable that reports how long it lies in a drop spot: on entering an
// object with a DropSpotObject it raises interactableStayingInTime with
// itself and the spot at once, then every repeatTime seconds while it stays
// (a negative repeatTime: once). Leaving any object or the release stops the
// repeats. A repeatTime of 0 is raised to kMinRepeatTime (logged).

#include "game/room/DraggableObject.h"

#include "engine/core/Handle.h"
#include "game/room/DropSpotObject.h"

namespace game {

class StayingInTimeObject : public DraggableObject {
public:
    static constexpr float kMinRepeatTime = 0.1f;

    float repeatTime = 0;

    void start() override;
    void MouseUp(engine::Vec3 mousePosition, bool isClick) override;
    void OnEnterTriggerInteractable(InteractableCollection* trigger) override;
    void OnExitTriggerInteractable(InteractableCollection* trigger) override;

    void StayedInObject();
    DropSpotObject* CurrentSpot() const { return currentDropSpotTrigger_.get(); }

private:
    engine::Handle<DropSpotObject> currentDropSpotTrigger_;
};

} // namespace game
