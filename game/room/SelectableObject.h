#pragma once
// A clickable whose clicks toggle `selected` and raise interactableSelected
// or interactableDeselected; it raises no clicked event.

#include "game/room/ClickableObject.h"

namespace game {

class SelectableObject : public ClickableObject {
public:
    bool selected = false;

    void InteractableClicked(engine::Vec3 mousePos) override;
};

} // namespace game
