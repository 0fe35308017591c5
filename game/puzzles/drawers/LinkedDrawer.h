#pragma once
// One drawer of the linked drawers, on an object with a 2D collider: open or
// closed, shown by its two pictures. A tap flips it and its `otherDrawer`
// (that drawer's own link is not followed).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class LinkedDrawer : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> openDrawer;
    engine::Handle<engine::GameObject> closedDrawer;
    bool opened = true;
    engine::Handle<LinkedDrawer> otherDrawer;

    // Flips the drawer; a first call flips `otherDrawer` too.
    void ToggleDrawer(bool firstCall = true);
    bool isOpened() const { return opened; }
};

} // namespace game
