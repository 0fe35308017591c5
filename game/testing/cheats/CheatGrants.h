#pragma once
// What the cheats grant: currencies on the economy and every level unlocked.
// Each does nothing (and logs) without its manager.

namespace game::testing {

class CheatGrants {
public:
    static void addCurrencies(int coins, int hints, int skips);
    static void unlockAllLevels();
};

} // namespace game::testing
