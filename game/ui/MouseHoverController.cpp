/*
 * Tracks whether the mouse is over an object and switches the hover cursor when that changes. For
 * objects with a 2D collider, update compares one shared lookup per frame with its own object and
 * calls the enter and exit handlers itself; for others the event system calls the same handlers. A
 * shared owner handle settles which controller may reset the cursor.
 */
#include "game/ui/MouseHoverController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/room/InteractableObject.h"
#include "game/room/camera/Background.h"
#include "game/ui/UiStatics.h"
#include "game/ui/presentation/ResolutionController.h"

namespace game {

namespace {

void setHover(bool on) {
    if (ResolutionController* screen = ResolutionController::instance.get()) screen->SetCursorHover(on);
}

// The controller whose enter set the hover cursor last. Moving straight from
// one object to the next may run the new one's enter before the old one's
// exit; that exit then leaves the cursor to the new one.
engine::Handle<MouseHoverController>& cursorOwner() { return uiStatics.hoverCursorOwner; }

// The front collider under the mouse, found once a frame for every controller.
const engine::Collider2D* colliderUnderMouse() {
    long long& frame = uiStatics.hoverLookupFrame;
    engine::Handle<engine::Collider2D>& front = uiStatics.hoverFrontCollider;
    if (frame == engine::Time::frameCount()) return front.get();
    frame = engine::Time::frameCount();
    // Cleared before the early returns, so that "nothing under the mouse" is also remembered for
    // the rest of the frame.
    front = nullptr;
    const engine::InputSystem* input = engine::InputSystem::current();
    engine::Camera* camera = engine::Camera::main();
    if (!input || !camera || input->pointer().kind != engine::PointerKind::Mouse) return nullptr;
    const engine::EventSystem* events = engine::EventSystem::current();
    // UI in front hides the room object behind it from hovering.
    if (events && events->isPointerOverGameObject()) return nullptr;
    const engine::Vec2 screen = input->pointer().position;
    const engine::Vec3 world = camera->screenToWorldPoint({screen.x, screen.y, 0});
    // A ray with no direction tests just the point under the mouse.
    front = engine::Physics2D::raycast({world.x, world.y}, {0, 0}).collider;
    return front.get();
}

} // namespace

// This is a global physics setting, so it affects other queries too.
void MouseHoverController::start() { engine::Physics2D::queriesHitTriggers = true; }

bool MouseHoverController::mouseOnCollider() const {
    const engine::Collider2D* front = colliderUnderMouse();
    return front && front->gameObject() == gameObject();
}

void MouseHoverController::update() {
    if (!gameObject()->getComponent<engine::Collider2D>()) return;
    const bool over = mouseOnCollider();
    // Only a change goes on, so the cursor isn't set again every frame.
    if (over == hovering_) return;
    engine::PointerEventData data;
    if (over)
        onPointerEnter(data);
    else
        onPointerExit(data);
}

void MouseHoverController::onDisable() {
    // A disabled object gets no further update, so the hover has to be ended here.
    if (!hovering_) return;
    engine::PointerEventData data;
    onPointerExit(data);
}

bool MouseHoverController::onPointerEnter(engine::PointerEventData&) {
    hovering_ = true;
    cursorOwner() = this;
    setHover(true);
    return false;
}

bool MouseHoverController::onPointerExit(engine::PointerEventData&) {
    hovering_ = false;
    MouseHoverController* owner = cursorOwner().get();
    // Example: B's enter runs before A's exit. The owner is then B and still hovering, so A leaves
    // the cursor alone.
    if (owner && owner != this && owner->hovering_) return false;
    cursorOwner() = nullptr;
    setHover(false);
    return false;
}

int MouseHoverController::AttachToUsable(engine::GameObject& root) {
    int added = 0;
    for (InteractableObject* usable : root.getComponentsInChildren<InteractableObject>(true)) {
        engine::GameObject* object = usable->gameObject();
        // The last test makes a second call on the same root add nothing and return 0.
        if (dynamic_cast<Background*>(usable) || !object->getComponent<engine::Collider2D>() ||
            object->getComponent<MouseHoverController>())
            continue;
        object->addComponent<MouseHoverController>();
        ++added;
    }
    return added;
}

} // namespace game
