/*
 * Counts presses up to kPressesPerCheat, then starts again from zero and passes the reward on to
 * CheatGrants.
 */
#include "game/testing/cheats/CheatButton.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/CheatAccess.h"
#include "game/testing/cheats/CheatGrants.h"

namespace game::testing {

namespace {
constexpr const char* kTag = "CheatButton";
} // namespace

void CheatButton::awake() { CheatAccess::hideUnlessEnabled(*gameObject(), "cheat button"); }

void CheatButton::Pressed() {
    // Checked before counting, so refused presses do not advance step.
    if (!CheatAccess::enabled()) {
        engine::Log::warning(kTag, "cheats are off in this build; press ignored");
        return;
    }
    ++step;
    engine::Log::info(kTag, "CheatButton | pressed step = " + std::to_string(step));
    // Presses 1 to 14 stop here. The 15th resets step and grants, so the next grant comes at the
    // 30th.
    if (step < kPressesPerCheat) return;
    step = 0;
    if (unlockLevels)
        UnlockGame();
    else
        UnlockLevels();
}

void CheatButton::UnlockGame() {
    engine::Log::error(kTag, "GAME UNLOCKED");
    CheatGrants::addCurrencies(10000, 1000, 1000);
}

void CheatButton::UnlockLevels() { CheatGrants::unlockAllLevels(); }

} // namespace game::testing
