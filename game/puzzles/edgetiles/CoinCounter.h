#pragma once
// The room's coin counter: each AddCoin (a scene call) counts one more coin
// and shows picture i of `allCoins` exactly when i is below the count; calls
// beyond the pictures keep them all shown.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class CoinCounter : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> allCoins;
    int currentCoints = 0;

    void AddCoin();
};

} // namespace game
