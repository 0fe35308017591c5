/*
 * Press records where the pointer was in world space and turns zoom off, update measures the
 * leftward travel from that point each frame, and Release resets both flags. The drag is announced
 * once per press, because isDragging_ stops further checks until the release.
 */
#include "game/room/inventory/DraggableInventoryObject.h"

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/InteractionController.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/input/InputManager.h"
#include "game/room/inventory/InventoryController.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/zoom/ZoomZoneController.h"

namespace game {

// Without an interaction camera the result stays in screen pixels, so the drag threshold is then
// compared with pixels.
engine::Vec3 DraggableInventoryObject::PointerWorldPosition() {
    engine::Vec3 screen{};
    if (InputManager* hub = InputManager::instance.get()) screen = hub->GetMousePosition();
    InteractionController* interaction = InteractionController::instance.get();
    engine::Camera* camera = interaction ? interaction->interactionCamera.get() : nullptr;
    return camera ? camera->screenToWorldPoint(screen) : screen;
}

void DraggableInventoryObject::Press() {
    mouseStartPosition_ = PointerWorldPosition();
    selected_ = true;
    if (engine::EventSystem* ui = engine::EventSystem::current()) ui->setSelectedGameObject(nullptr);
    if (CameraMoveController* camera = CameraMoveController::instance.get()) camera->SetZoomEnabled(false);
    else InputManager::zoomEnabled = false;
}

// Camera zoom comes back with the release, unless a zoom zone keeps it off.
void DraggableInventoryObject::Release() {
    if (const ZoomZoneController* zones = ZoomZoneController::instance.get(); !zones || !zones->isSomethingOpened())
        InputManager::zoomEnabled = true;
    selected_ = false;
    isDragging_ = false;
}

void DraggableInventoryObject::update() {
    if (!selected_ || isDragging_) return;
    const engine::Vec3 now = PointerWorldPosition();
    // The distance runs from the press point, not from the previous frame. With a threshold of
    // 0.5, going from x = 3.0 to 2.4 gives 0.6 and passes, while going to 3.6 gives -0.6 and does
    // not.
    if (mouseStartPosition_.x - now.x <= InventoryController::dragThreshold) return;
    InventoryObjectCollection* entry = Entry();
    // An incomplete item stays selected, so the drag can still start if it becomes complete while
    // held.
    if (!entry || !entry->isComplete()) return;
    isDragging_ = true;
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get()) {
        events->inventorySelectShowName.raise(entry);
        events->inventoryDragStarted.raise(entry);
    }
    if (AssetBar* bar = AssetBar::instance.get()) bar->InventoryObjectPulled();
}

} // namespace game
