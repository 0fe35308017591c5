#pragma once
// Whether the cheat dialog and the cheat button may act: in a test build
// (-DDESKBOUND_TEST_BUILD=ON), or when the game was started with --cheats.
// Nothing in content can switch it on.

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class CheatAccess {
public:
    static bool enabled();
    // Without access: logs and deactivates the object; returns enabled().
    static bool hideUnlessEnabled(engine::GameObject& object, const char* what);
    // The start-up option; only the application calls this.
    static void allowByOption(bool allowed);
};

} // namespace game
