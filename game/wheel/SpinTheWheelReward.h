#pragma once
// One sector's label on the wheel: the icon of its bundle's first entry
// (rewards[0] coins, [1] hints, [2] skips) and "X" + its amount. A first
// entry of any other type is refused with an error and shows no icon.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"
#include "game/economy/RewardableItem.h"

#include <vector>

namespace game {

class SpinTheWheelReward : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> rewards;
    engine::Handle<engine::UiText> amountText;

    // Whether the bundle could be shown.
    bool SetReward(const RewardableItem& item);
};

} // namespace game
