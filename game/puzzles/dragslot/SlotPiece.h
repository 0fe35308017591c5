#pragma once
// A loose piece of a drag-to-slot puzzle. It belongs on the slot whose id is
// `finalID`; `correctTriggerPos` is the slot it must lie on for the solve.
// Its own sprite renderer (and `spriteRenderer`, a second one drawn with it)
// take the sorting order while it is held and after it is let go.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/dragslot/DropSlot.h"

namespace game {

class SlotPiece : public engine::Behaviour {
public:
    int finalID = 0;
    engine::Handle<engine::SpriteRenderer> spriteRenderer; // may be empty
    engine::Handle<DropSlot> correctTriggerPos;

    void SetMySpriteRendererOrder(int order);
    // The piece stands exactly on its `correctTriggerPos`.
    bool isOnPos() const;
};

} // namespace game
