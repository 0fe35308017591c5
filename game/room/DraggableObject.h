#pragma once
// An interactable that follows the pointer while held. The dragging itself
// comes with the draggable kinds; here it is the type the inventory drag
// switches on.

#include "game/room/InteractableObject.h"

namespace game {

class DraggableObject : public InteractableObject {};

} // namespace game
