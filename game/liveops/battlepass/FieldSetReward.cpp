/*
 * Draws one side of a field from its reward list and state. Setting a reward stores the list,
 * level and side, then redraws with the state already held; a refresh settles the state first,
 * because the greying of the images depends on it. Item types double as indexes into the object
 * and label lists. The images' first colours are remembered, so grey can be undone.
 */
#include "game/liveops/battlepass/FieldSetReward.h"

#include "game/EngineAccess.h"
#include "game/liveops/battlepass/BattlePassKeys.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// The weights add up to 1, so white stays white, while pure red becomes 0.299 on each colour
// channel; alpha is kept.
engine::Color greyOf(engine::Color c) {
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}

} // namespace

void FieldSetReward::SetBattlePassFieldReward(const BattlePassRewards::GroupOfRewards& group, int level, bool vip) {
    fieldRewards = group;
    rewardLevel = level;
    isVipRewards = vip;
    RefreshRewards(rewardState);
}

const std::vector<RewardableItem::OneReward>& FieldSetReward::rewards() const {
    return isVipRewards ? fieldRewards.vipRewards : fieldRewards.freeRewards;
}

int FieldSetReward::shownAmount(const RewardableItem::OneReward& reward) const {
    // Only the key's presence counts, not its value; an amount of 50 on the free side then shows
    // as 100.
    const bool doubled = !isVipRewards && settingsStore().hasKey(BattlePassKeys::doubleFree(rewardLevel));
    return doubled ? reward.amount * 2 : reward.amount;
}

bool FieldSetReward::IsRewardGray() const {
    return rewardState != RewardState::ToBeUnlockedNow && rewardState != RewardState::Unlocked;
}

void FieldSetReward::RefreshRewards(RewardState state) {
    if (!(state == RewardState::ToBeUnlockedNow && rewardState == RewardState::Unlocked)) rewardState = state;
    gameObject()->setActive(!rewards().empty());
    // Cleared first, since a field that is set again may still show item types the new list lacks.
    for (const engine::Handle<engine::GameObject>& o : rewardObjects)
        if (engine::GameObject* object = o.get()) object->setActive(false);
    for (const RewardableItem::OneReward& r : rewards()) {
        const size_t type = static_cast<size_t>(r.itemType);
        if (type < rewardAmounts.size())
            if (engine::UiText* label = rewardAmounts[type].get()) label->text = "x" + std::to_string(shownAmount(r));
        if (type < rewardObjects.size())
            if (engine::GameObject* object = rewardObjects[type].get()) object->setActive(true);
        paint(type, IsRewardGray());
    }
}

// Changes the state and repaints only; objects and labels stay as the last refresh left them.
void FieldSetReward::Unlock() {
    rewardState = RewardState::Unlocked;
    for (const RewardableItem::OneReward& r : rewards()) paint(static_cast<size_t>(r.itemType), false);
}

void FieldSetReward::paint(size_t type, bool grey) {
    engine::GameObject* object = type < rewardObjects.size() ? rewardObjects[type].get() : nullptr;
    if (!object) return;
    for (engine::Graphic* g : object->getComponentsInChildren<engine::Graphic>(true)) {
        if (dynamic_cast<engine::UiText*>(g)) continue; // amounts keep their colour
        auto own = std::find_if(ownColours_.begin(), ownColours_.end(), [&](const auto& e) { return e.first.get() == g; });
        // The colour is stored before the first greying; taking it later would record the grey and
        // lose the original.
        if (own == ownColours_.end()) own = ownColours_.insert(ownColours_.end(), {engine::Handle<engine::Graphic>(g), g->color});
        g->color = grey ? greyOf(own->second) : own->second;
    }
}

} // namespace game
