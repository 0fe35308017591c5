#pragma once
// The room's interaction service: fills the interactable lists of every
// collection below its object, keeps the objects that react to a shake and
// turns an inventory entry into a dragged room object. The level content
// must lie below this object.

#include "game/room/RoomStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "game/room/InteractableCollection.h"

#include <vector>

namespace game {

class InventoryObjectCollection;

class InteractionController : public engine::Behaviour {
public:
    static inline engine::Handle<InteractionController>& instance = roomStatics.interactionController;

    engine::Handle<engine::Camera> interactionCamera;
    engine::Handle<engine::Camera> staticCamera;
    std::vector<engine::Handle<InteractableCollection>> shakeObjects;

    InteractionController() { instance = this; }
    void awake() override;
    void start() override;
    void onDestroy() override;

    void Setup(); // per level: no shake objects
    void SetupInteractableCollections();
    void RegisterForShake(InteractableCollection* collection);
    // Raises objectShaken for every registered object, in order.
    void CameraShaked();
    // The room object named like the entry becomes the dragged object at the
    // pointer; `pointer` is in screen pixels.
    void StartDraggingFromInventory(InventoryObjectCollection* item, engine::Vec3 pointer = {});
    // The collection of the object under a screen point (pixels) seen
    // through interactionCamera: a 2D point test; null when nothing with a
    // collection is there.
    InteractableCollection* RaycastInteractable(engine::Vec3 pos) const;
    // The first collection below this object with that name, inactive ones included.
    InteractableCollection* FindCollection(const std::string& interactableName) const;
    InteractableCollection* ActiveInteractableCollection() const { return activeInteractableCollection_.get(); }

private:
    engine::Handle<InteractableCollection> activeInteractableCollection_;
    engine::Handle<engine::GameObject> dragObject_;
};

} // namespace game
