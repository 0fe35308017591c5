#pragma once
// A draggable that is dropped on drop spots (inventory items dragged into the
// room are). `deselectAllOnDrop`: a good drop deselects the inventory item.

#include "game/room/DraggableObject.h"

namespace game {

class DroppableObject : public DraggableObject {
public:
    bool deselectAllOnDrop = true;
};

} // namespace game
