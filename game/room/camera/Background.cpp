/*
 * Turns pointer events on the room's backdrop into camera, bar and sound actions. At start the
 * collider goes to the camera controller, which measures its pan limits from it. Pan steps travel
 * through the input hub instead: a press announces the pan, a drag forwards movement and the
 * release closes it, after the camera controller has been told directly to stop. The singletons
 * are looked up at the moment of use, and a step whose singleton is absent is skipped.
 */
#include "game/room/camera/Background.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/input/InputManager.h"
#include "game/room/inventory/DraggableInventoryObject.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/zoom/ZoomZoneController.h"

namespace game {

void Background::start() {
    auto* collider = gameObject()->getComponent<engine::BoxCollider2D>();
    if (!collider) {
        engine::Log::error("Background", gameObject()->name() + " has no BoxCollider2D; the camera has no bounds");
        return;
    }
    // The height is set before the camera gets the collider, because that set-up reads the size at
    // once to check the bounds.
    collider->setSize({collider->size().x, ColliderHeight});
    if (CameraMoveController* camera = CameraMoveController::instance.get()) camera->SetupCameraForBackground(collider);
}

void Background::MouseDown(engine::Vec3) {
    AssetBar* bar = AssetBar::instance.get();
    engine::GameObject* item = bar ? bar->selected.get() : nullptr;
    if (item && item->getComponent<DraggableInventoryObject>())
        if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
            events->inventoryDragStarted.raise(item->getComponent<InventoryObjectCollection>());
    if (InputManager* hub = InputManager::instance.get()) hub->PanStarted();
}

void Background::MouseDrag(engine::Vec3) {
    if (InputManager* hub = InputManager::instance.get()) hub->MoveWithInput();
}

void Background::MouseUp(engine::Vec3 mousePosition, bool isClick) {
    if (CameraMoveController* camera = CameraMoveController::instance.get()) camera->StopMove();
    const ZoomZoneController* zones = ZoomZoneController::instance.get();
    // With no zoom zone controller nothing counts as open, so the tap still has its effect.
    if (isClick && !(zones && zones->isSomethingOpened())) {
        if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(SoundItem::Click_Anywhere_Sallowmere);
        const CameraMoveController* camera = CameraMoveController::instance.get();
        engine::Camera* cam = camera ? camera->mainCam.get() : nullptr;
        SingleLevelController* rules = SingleLevelController::instance.get();
        if (cam && rules) {
            engine::Vec3 at = cam->screenToWorldPoint(mousePosition);
            // A fixed depth replaces the converted one, so the puff's z does not depend on the
            // pointer.
            at.z = 2;
            rules->GeneratePuff(at);
        }
    }
    if (InputManager* hub = InputManager::instance.get()) hub->PanEnded();
}

} // namespace game
