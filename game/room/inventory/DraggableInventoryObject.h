#pragma once
// Lets a complete bar item be pulled out of the bar into the room: after a
// press, moving the pointer left by more than InventoryController's
// dragThreshold (world units) starts the drag; moves to the right, up or
// down never do. `fromAssetBarScale` is the dragged room object's scale.

#include "engine/math/Vector.h"
#include "game/room/inventory/InventoryObject.h"

namespace game {

class DraggableInventoryObject : public InventoryObject {
public:
    float fromAssetBarScale = 1.0f;

    void Press() override;
    void Release() override;
    void update() override;

    bool IsSelected() const { return selected_; }
    bool IsDragging() const { return isDragging_; }

private:
    static engine::Vec3 PointerWorldPosition();

    bool selected_ = false;
    bool isDragging_ = false;
    engine::Vec3 mouseStartPosition_{};
};

} // namespace game
