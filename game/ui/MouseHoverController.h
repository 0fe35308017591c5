#pragma once
// Switches the mouse cursor to the screen controller's hover cursor while
// the pointer rests on this object's collider and back to the system cursor
// when it leaves (ResolutionController::SetCursorHover). Physics queries are
// set to hit trigger colliders when it starts, so the pointer reaches
// trigger colliders too.
//
// On an object with a 2D collider (a room object) it follows the mouse
// itself each frame: over means the collider is the front one under the
// mouse and no UI is under it. Elsewhere the event system's pointer enter
// and exit drive it.

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class GameObject;
}

namespace game {

class MouseHoverController : public engine::Behaviour, public engine::PointerHandler {
public:
    void start() override;
    void update() override;
    void onDisable() override;
    bool onPointerEnter(engine::PointerEventData&) override;
    bool onPointerExit(engine::PointerEventData&) override;
    bool handlesPointerClick() const override { return false; }
    bool hoverOnly() const override { return true; }
    bool hovering() const { return hovering_; }

    // Gives every usable object under `root` (an interactable with a 2D
    // collider on its object, zoom-zone triggers among them; not the room's
    // background, which only pans) the hover cursor, once. Returns how many
    // it added.
    static int AttachToUsable(engine::GameObject& root);

private:
    bool mouseOnCollider() const;
    bool hovering_ = false;
};

} // namespace game
