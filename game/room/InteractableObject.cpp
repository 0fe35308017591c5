/*
 * Supplies the default behaviour of touchable room objects: press, release and trigger hooks that
 * do nothing until a kind overrides them, and a drag that is passed on to the room camera. The
 * engine's 2D trigger callbacks are turned into the virtual trigger hooks, which receive the other
 * object's InteractableCollection in place of its collider.
 */
#include "game/room/InteractableObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/room/InteractableCollection.h"
#include "game/room/camera/CameraMoveController.h"

namespace game {

void InteractableObject::MouseDown(engine::Vec3) {}
// A drag near a screen edge scrolls the room camera toward it.
void InteractableObject::MouseDrag(engine::Vec3 mousePosition) {
    // An override of MouseDrag that does not call this one loses the edge scrolling; without a
    // camera controller the drag has no effect here.
    if (CameraMoveController* camera = CameraMoveController::instance.get())
        camera->CheckCameraMoveWithAssetDrag(mousePosition);
}
void InteractableObject::MouseUp(engine::Vec3, bool) {}
void InteractableObject::OnEnterTriggerInteractable(InteractableCollection*) {}
void InteractableObject::OnStayTriggerInteractable(InteractableCollection*) {}
void InteractableObject::OnExitTriggerInteractable(InteractableCollection*) {}

std::string InteractableObject::GetInteractableName() const {
    if (const auto* collection = gameObject()->getComponent<InteractableCollection>())
        return collection->interactableName;
    engine::Log::error("InteractableObject", gameObject()->name() + " has no InteractableCollection");
    return {};
}

// Enter needs only a collection on the other object. Stay and exit also need an InteractableObject
// there, so an object without one is reported on entering but not afterwards.
void InteractableObject::onTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    if (auto* collection = other->gameObject()->getComponent<InteractableCollection>())
        OnEnterTriggerInteractable(collection);
}

void InteractableObject::onTriggerStay2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->getComponent<InteractableObject>()) return;
    if (auto* collection = other->gameObject()->getComponent<InteractableCollection>())
        OnStayTriggerInteractable(collection);
}

void InteractableObject::onTriggerExit2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->getComponent<InteractableObject>()) return;
    if (auto* collection = other->gameObject()->getComponent<InteractableCollection>())
        OnExitTriggerInteractable(collection);
}

} // namespace game
