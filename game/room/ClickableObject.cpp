/*
 * Sorts a pointer's hold into a pan or a click. MouseDown() records where and when the hold began,
 * MouseDrag() pans once the hold has gone too far or too long, and MouseUp() raises the click if
 * its caller says it was one. `clickIsValid_` only delays the pan; it does not decide the click.
 */
#include "game/room/ClickableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/DropSpotObject.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/input/InputManager.h"

namespace game {

void ClickableObject::MouseDown(engine::Vec3 mousePosition) {
    InteractableObject::MouseDown(mousePosition);
    positionOfMouseDown_ = mousePosition;
    timeOfMouseDown_ = engine::Time::realtimeSinceStartup();
    clickIsValid_ = true;
}

void ClickableObject::MouseDrag(engine::Vec3 mousePosition) {
    InteractableObject::MouseDrag(mousePosition);
    if (clickIsValid_) {
        const float dx = mousePosition.x - positionOfMouseDown_.x;
        const float dy = mousePosition.y - positionOfMouseDown_.y;
        const double held = engine::Time::realtimeSinceStartup() - timeOfMouseDown_;
        // The distance is compared squared: 40 by 20 pixels gives exactly 2000 and does not pan
        // yet, while 45 by 0 gives 2025 and does. Once the flag is cleared, each later drag of
        // this hold pans directly.
        if (dx * dx + dy * dy > minMagnitude || held > minSecounds) {
            clickIsValid_ = false;
            Pan();
        }
        return;
    }
    Pan();
}

void ClickableObject::MouseUp(engine::Vec3 mousePosition, bool isClick) {
    InteractableObject::MouseUp(mousePosition, isClick);
    panStarted_ = false;
    if (isClick) InteractableClicked(mousePosition);
}

void ClickableObject::InteractableClicked(engine::Vec3) { RaiseClicked(); }

void ClickableObject::RaiseClicked() {
    if (CheckDropClickConflict()) return;
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get())
        events->interactableClicked.raise(this);
}

// The pan itself is the input hub's move with the pointer.
void ClickableObject::ActLikePan() {
    if (InputManager* hub = InputManager::instance.get()) hub->MoveWithInput();
}

void ClickableObject::Pan() {
    ActLikePan();
    panStarted_ = true;
}

// A click on a drop spot belongs to the drop when the last tap on the spot
// was a good drop, or when the selected item's drop on it is good.
bool ClickableObject::CheckDropClickConflict() {
    // Asking can change the answer: a mark left by an earlier good drop is cleared as it is read,
    // so it swallows one click. A second call then depends on the selected item alone. Objects
    // without a drop spot never conflict.
    auto* spot = gameObject()->getComponent<DropSpotObject>();
    if (!spot) return false;
    if (spot->DropspotAndClickableConflict()) {
        spot->SetDropspotAndClickableConflict(false);
        return true;
    }
    SingleLevelController* rules = SingleLevelController::instance.get();
    InteractableObject* item = DropSpotObject::SelectedItemInRoom();
    if (item && rules && rules->IsDropGood(item, spot)) {
        spot->SetDropspotAndClickableConflict(false);
        return true;
    }
    return false;
}

} // namespace game
