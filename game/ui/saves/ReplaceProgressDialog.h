#pragma once
// Confirms overwriting a full save slot: Yes writes the running progress
// into the slot chosen before (Constants::tempActiveSlot; -1 does nothing)
// and a second later closes the list.

#include "engine/core/Behaviour.h"

namespace game {

class ReplaceProgressDialog : public engine::Behaviour {
public:
    void YesButtonClick();
    void FinishSlotAction(); // delayed call by name
};

} // namespace game
