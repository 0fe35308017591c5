/*
 * Decides whether cheats may act, either by a compile-time switch or by a flag in the core
 * statics, and switches off objects that need cheats when they may not.
 */
#include "game/CheatAccess.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/CoreStatics.h"

namespace game {

bool CheatAccess::enabled() {
#ifdef DESKBOUND_TEST_BUILD
    return true;
#else
    return coreStatics.cheatsAllowed;
#endif
}

bool CheatAccess::hideUnlessEnabled(engine::GameObject& object, const char* what) {
    if (enabled()) return true;
    engine::Log::warning("Cheats", std::string("cheats are off in this build; the ") + what + " is hidden");
    object.setActive(false);
    return false;
}

// The flag lives in the core statics, so resetGameState puts it back to false and the option has
// to be applied again after a reset.
void CheatAccess::allowByOption(bool allowed) { coreStatics.cheatsAllowed = allowed; }

} // namespace game
