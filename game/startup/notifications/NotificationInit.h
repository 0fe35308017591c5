#pragma once
// Registers the game's one notification channel when it starts: id
// "sallowmere", high importance, no badge, lights or vibration, private
// on the lock screen.

#include "engine/core/Behaviour.h"

namespace game {

class NotificationInit : public engine::Behaviour {
public:
    void start() override;
};

} // namespace game
