/*
 * Applies cheat rewards through the economy and level-order instances, which are looked up at each
 * call.
 */
#include "game/testing/cheats/CheatGrants.h"

#include "engine/log/Log.h"
#include "game/economy/EconomyManager.h"
#include "game/level/LevelOrder.h"

namespace game::testing {

namespace {
constexpr const char* kTag = "Cheats";
} // namespace

void CheatGrants::addCurrencies(int coins, int hints, int skips) {
    EconomyManager* economy = EconomyManager::instance.get();
    if (!economy) {
        engine::Log::warning(kTag, "no EconomyManager; nothing granted");
        return;
    }
    // Amounts are added to the balances, so calls accumulate: 1000 coins plus a grant of 5000
    // gives 6000. The refresh comes last, after all three totals have changed.
    economy->coins += coins;
    economy->hints += hints;
    economy->skips += skips;
    economy->RefreshInventoryAfterSave();
}

void CheatGrants::unlockAllLevels() {
    LevelOrder* order = LevelOrder::instance.get();
    if (!order) {
        engine::Log::warning(kTag, "no LevelOrder; nothing unlocked");
        return;
    }
    order->UnLockAllLevels();
}

} // namespace game::testing
