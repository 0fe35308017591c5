#pragma once
// A plain clickable that code and scene data can also click (ForceClick).

#include "game/room/ClickableObject.h"

namespace game {

class ClickEventObject : public ClickableObject {
public:
    // A click at the object's own world position, under the same drop rule.
    void ForceClick();
};

} // namespace game
