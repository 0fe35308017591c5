/*
 * Flips the selection on each click before raising the matching event, so listeners already read
 * the new `selected`; without an events holder the state still flips.
 */
#include "game/room/SelectableObject.h"

#include "game/room/InteractableObjectEvents.h"

namespace game {

void SelectableObject::InteractableClicked(engine::Vec3) {
    selected = !selected;
    InteractableObjectEvents* events = InteractableObjectEvents::instance.get();
    if (!events) return;
    if (selected) events->interactableSelected.raise(this);
    else events->interactableDeselected.raise(this);
}

} // namespace game
