#pragma once
// The restart-level confirmation: yes (ignored while the player holds or
// drags something) closes it, opens the HUD and restarts the level.

#include "engine/core/Behaviour.h"

namespace game {

class RestartLevelDialog : public engine::Behaviour {
public:
    void YesButton();
};

} // namespace game
