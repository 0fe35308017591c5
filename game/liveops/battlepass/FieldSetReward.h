#pragma once
// One reward side of a battle-pass field (free or VIP): shows each reward
// of its list with the object and amount label of its item type (a doubled
// free side shows twice each amount), hides itself when the list is empty,
// and draws its reward images grey while Locked or Claimed.

#include "game/economy/BattlePassRewards.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiText.h"

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class FieldSetReward : public engine::Behaviour {
public:
    enum class RewardState { Locked = 0, ToBeUnlockedNow = 1, Unlocked = 2, Claimed = 3 };

    // Indexed by item type: Coins 0, Hints 1, Skips 2, FreeSpin 3.
    std::vector<engine::Handle<engine::GameObject>> rewardObjects;
    std::vector<engine::Handle<engine::UiText>> rewardAmounts;
    bool isVipRewards = false;
    BattlePassRewards::GroupOfRewards fieldRewards;
    int rewardLevel = 0;
    RewardState rewardState = RewardState::Locked;

    void SetBattlePassFieldReward(const BattlePassRewards::GroupOfRewards& group, int level, bool vip);
    // A ToBeUnlockedNow request leaves an Unlocked side Unlocked.
    void RefreshRewards(RewardState state);
    void Unlock();
    bool IsRewardGray() const;

    const std::vector<RewardableItem::OneReward>& rewards() const;
    // The amount a reward's label shows.
    int shownAmount(const RewardableItem::OneReward& reward) const;

private:
    void paint(size_t type, bool grey);
    // Each reward image's own colour, taken the first time it is drawn.
    std::vector<std::pair<engine::Handle<engine::Graphic>, engine::Color>> ownColours_;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::FieldSetReward::RewardState, Locked, ToBeUnlockedNow, Unlocked, Claimed);
