#pragma once
// Confirms overwriting a full save slot: Yes writes the running progress
// into the slot chosen before (Constants::tempActiveSlot; -1 does nothing);
// the save-slot controller closes the list a second later.

#include "engine/core/Behaviour.h"

namespace game {

class ReplaceProgressDialog : public engine::Behaviour {
public:
    void YesButtonClick();
};

} // namespace game
