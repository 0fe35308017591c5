/*
 * Fills the interactable lists of the collections below this object at start, finds room objects
 * by name or by screen point, and passes a camera shake on as events. Its largest part turns a bar
 * entry into a room object under the pointer: StartDraggingFromInventory prepares the object,
 * places it, activates it and then hands the running press to InputManager. Name lookups search
 * the hierarchy on each call, so they follow renames and objects added later.
 */
#include "game/room/InteractionController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "game/room/ClickEventObject.h"
#include "game/room/CollectableObject.h"
#include "game/room/DraggableObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/input/InputManager.h"
#include "game/room/inventory/DraggableInventoryObject.h"
#include "game/room/inventory/InventoryObjectCollection.h"

namespace game {

namespace {
constexpr const char* kTag = "InteractionController";
}

void InteractionController::awake() { instance = this; }

void InteractionController::start() { SetupInteractableCollections(); }

void InteractionController::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void InteractionController::Setup() { shakeObjects.clear(); }

void InteractionController::SetupInteractableCollections() {
    // The `true` takes in inactive objects, so one that is shown later already has its list.
    for (InteractableCollection* c : gameObject()->getComponentsInChildren<InteractableCollection>(true))
        c->GetInteractables();
}

void InteractionController::RegisterForShake(InteractableCollection* collection) {
    // Duplicates are kept: a collection registered twice is raised twice per shake.
    if (collection) shakeObjects.emplace_back(collection);
}

void InteractionController::CameraShaked() {
    InteractableObjectEvents* events = InteractableObjectEvents::instance.get();
    if (!events) return;
    // Loops over a copy, because a listener may register or clear shake objects during a raise,
    // which would invalidate iterators into the member.
    const auto registered = shakeObjects;
    for (const auto& handle : registered) {
        InteractableCollection* collection = handle.get();
        // Empty handles are skipped but stay in the list until Setup clears it.
        if (!collection) continue;
        if (auto* object = collection->gameObject()->getComponent<InteractableObject>())
            events->objectShaken.raise(object);
    }
}

InteractableCollection* InteractionController::FindCollection(const std::string& interactableName) const {
    // The comparison is exact and the first match wins, so a second object with the same name is
    // not reached.
    for (InteractableCollection* c : gameObject()->getComponentsInChildren<InteractableCollection>(true))
        if (c->interactableName == interactableName) return c;
    return nullptr;
}

// Activation comes near the end, so an object that was inactive first appears already scaled, with
// its drag art and under the pointer.
void InteractionController::StartDraggingFromInventory(InventoryObjectCollection* item, engine::Vec3 pointer) {
    if (!item) return;
    InteractableCollection* collection = FindCollection(item->interactableName);
    if (!collection) {
        engine::Log::error(kTag, "no room object named " + item->interactableName + " to drag out of the inventory");
        return;
    }
    engine::GameObject* object = collection->gameObject();
    dragObject_ = object;

    // The scale is set, not multiplied in, so repeated drags do not add up; an entry without a
    // DraggableInventoryObject gives 1.
    float scale = 1.0f;
    if (auto* draggable = item->gameObject()->getComponent<DraggableInventoryObject>())
        scale = draggable->fromAssetBarScale;
    object->transform().setLocalScale({scale, scale, scale});

    // The input hub skips inactive interactables, so the dragged object does not react as a
    // clickable or collectable.
    for (InteractableObject* i : object->getComponents<InteractableObject>())
        if (dynamic_cast<ClickEventObject*>(i) || dynamic_cast<CollectableObject*>(i)) i->isActive = false;

    // The art is chosen by child position: child 0 is hidden, and child 1, if there is one, is
    // shown on the AssetBar layer. Reordering the children changes what is seen during the drag.
    if (object->childCount() >= 1) object->child(0)->setActive(false);
    if (object->childCount() >= 2) {
        engine::GameObject* dragArt = object->child(1);
        if (int layer = engine::Layers::nameToLayer("AssetBar"); layer >= 0) dragArt->setLayerRecursively(layer);
        dragArt->setActive(true);
    }

    // Runs after the loop above, so a component that matches both tests ends up active.
    for (InteractableObject* i : object->getComponents<InteractableObject>())
        if (dynamic_cast<DraggableObject*>(i)) i->isActive = true;

    if (engine::Camera* camera = interactionCamera.get()) {
        engine::Vec3 world = camera->screenToWorldPoint(pointer);
        // Only x and y follow the pointer; the object keeps its own depth.
        world.z = object->transform().position().z;
        object->transform().setPosition(world);
    }

    activeInteractableCollection_ = collection;
    object->setActive(true);
    if (auto* collider = object->getComponent<engine::Collider2D>()) collider->setEnabled(true);
    // The running press began on the bar: its holds and release go to the dragged object.
    if (InputManager* hub = InputManager::instance.get()) hub->SetActiveInteractableCollection(collection);
}

InteractableCollection* InteractionController::RaycastInteractable(engine::Vec3 pos) const {
    const engine::Camera* camera = interactionCamera.get();
    if (!camera) return nullptr;
    const engine::Vec3 world = camera->screenToWorldPoint(pos);
    // Just the one hit returned is examined, so an object without a collection that is hit first
    // gives null even if another lies beneath it.
    const engine::RaycastHit2D hit = engine::Physics2D::raycast({world.x, world.y}, {0, 0});
    engine::GameObject* object = hit.gameObject();
    return object ? object->getComponent<InteractableCollection>() : nullptr;
}

} // namespace game
