#pragma once
// A tester's button: every 15th press grants 10000 coins, 1000 hints and
// 1000 skips (unlockLevels set) or unlocks every level (unlockLevels clear).
// Without cheat access (CheatAccess) it hides its object when it wakes and
// refuses every press.

#include "engine/core/Behaviour.h"

namespace game::testing {

class CheatButton : public engine::Behaviour {
public:
    static constexpr int kPressesPerCheat = 15;
    bool unlockLevels = false;
    int step = 0;

    void awake() override;
    // Refused (logged) without cheat access.
    void Pressed();
    void UnlockGame();
    void UnlockLevels();
};

} // namespace game::testing
