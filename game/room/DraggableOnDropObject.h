#pragma once
// An object dragged onto targets in the room. `disableOnDrop`: the object is
// hidden after any drop; `deselectAllOnDrop`: a good drop deselects the
// inventory item.

#include "game/room/InteractableObject.h"

namespace game {

class DraggableOnDropObject : public InteractableObject {
public:
    bool disableOnDrop = true;
    bool deselectAllOnDrop = true;
};

} // namespace game
