/*
 * Decides whether cheats may run: with DESKBOUND_TEST_BUILD defined the answer is always yes,
 * otherwise it follows the flag set by allowByOption.
 */
#include "game/testing/cheats/CheatAccess.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/testing/TestingStatics.h"

namespace game::testing {

bool CheatAccess::enabled() {
#ifdef DESKBOUND_TEST_BUILD
    return true;
#else
    return testingStatics.cheatsAllowed;
#endif
}

// Returns true and leaves the object alone when cheats are on; otherwise it deactivates the
// object.
bool CheatAccess::hideUnlessEnabled(engine::GameObject& object, const char* what) {
    if (enabled()) return true;
    engine::Log::warning("Cheats", std::string("cheats are off in this build; the ") + what + " is hidden");
    object.setActive(false);
    return false;
}

void CheatAccess::allowByOption(bool allowed) { testingStatics.cheatsAllowed = allowed; }

} // namespace game::testing
