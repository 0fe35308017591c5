/*
 * Counts first, then sets every picture again, so the third call from 0 shows pictures 0 to 2.
 */
#include "game/puzzles/edgetiles/CoinCounter.h"

namespace game {

void CoinCounter::AddCoin() {
    ++currentCoints;
    for (size_t i = 0; i < allCoins.size(); ++i)
        if (engine::GameObject* coin = allCoins[i].get()) coin->setActive(static_cast<int>(i) < currentCoints);
}

} // namespace game
