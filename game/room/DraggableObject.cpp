/*
 * Drags an object by offsets from the press. MouseDown stores where the pointer and the object are
 * in world space; each MouseDrag adds the pointer's total movement since then to the stored object
 * position, so steps never pile up rounding errors. ReturnToStartPosition goes back to that same
 * stored position.
 */
#include "game/room/DraggableObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/room/CollectableObject.h"
#include "game/room/DraggableOnDropObject.h"
#include "game/room/DroppableObject.h"
#include "game/room/InteractionController.h"

namespace game {

// An object still lying in the room to be collected cannot be dragged; the
// inventory drag switches the draggable parts on.
void DraggableObject::start() {
    const auto* collectable = gameObject()->getComponent<CollectableObject>();
    isActive = !(collectable && collectable->isActive);
}

// On false `world` is left as it was, so callers must test the result before using it.
bool DraggableObject::ScreenToWorld(engine::Vec3 screen, engine::Vec3& world) {
    engine::Camera* camera = nullptr;
    if (InteractionController* controller = InteractionController::instance.get())
        camera = controller->interactionCamera.get();
    if (!camera) camera = engine::Camera::main();
    if (!camera) return false;
    world = camera->screenToWorldPoint(screen);
    return true;
}

void DraggableObject::MouseDown(engine::Vec3 mousePosition) {
    InteractableObject::MouseDown(mousePosition);
    if (!ScreenToWorld(mousePosition, mouseStartPosition_))
        engine::Log::warning("DraggableObject", gameObject()->name() + ": no camera to drag through");
    objectStartPosition_ = transform().position();
}

void DraggableObject::MouseDrag(engine::Vec3 mousePosition) {
    InteractableObject::MouseDrag(mousePosition);
    engine::Vec3 pointer;
    if (!ScreenToWorld(mousePosition, pointer)) return;
    // Read afresh on each drag, so only x and y are overwritten and z keeps its present value.
    engine::Vec3 p = transform().position();
    // Pressed at world x 2 on an object at x 5, a pointer now at 3.5 gives 5 + (3.5 - 2) = 6.5.
    p.x = objectStartPosition_.x + (pointer.x - mouseStartPosition_.x);
    p.y = objectStartPosition_.y + (pointer.y - mouseStartPosition_.y);
    transform().setPosition(p);
}

void DraggableObject::MouseUp(engine::Vec3 mousePosition, bool isClick) {
    InteractableObject::MouseUp(mousePosition, isClick);
    engine::GameObject* object = gameObject();
    if (!object->getComponent<DroppableObject>() && !object->getComponent<DraggableOnDropObject>())
        object->setActive(false);
}

void DraggableObject::ReturnToStartPosition() { transform().setPosition(objectStartPosition_); }

} // namespace game
