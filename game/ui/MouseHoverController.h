#pragma once
// Switches the mouse cursor to the hover cursor while the pointer rests on
// this object's collider and back to the system cursor when it leaves.
// Physics queries are set to hit trigger colliders when it starts, so the
// pointer reaches trigger colliders too.

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace game {

class MouseHoverController : public engine::Behaviour, public engine::PointerHandler {
public:
    std::string hoverCursor = "UI/Cursors/Hover"; // content address of the image
    float hotSpotX = 0, hotSpotY = 0;

    void start() override;
    bool onPointerEnter(engine::PointerEventData&) override;
    bool onPointerExit(engine::PointerEventData&) override;
    bool handlesPointerClick() const override { return false; }
    bool hovering() const { return hovering_; }

private:
    bool hovering_ = false;
};

} // namespace game
