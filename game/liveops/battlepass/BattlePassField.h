#pragma once
// One field of the battle-pass track, for one level index: its VIP and
// free sides with their button states (list indexes: 0 locked, 2 already
// collected, 3 collect, 5 buy the pass on the VIP side or double by video
// on the free side), recomputed from the level states and the settings
// keys on every refresh and never stored. A collect writes its side's key
// before the grant, so a second press finds the side collected. The double
// button plays the battle-pass video; the economy writes the double key and
// grants one more free list only when the video pays, so a failed or
// skipped video keeps the offer.

#include "game/economy/BattlePassRewards.h"
#include "game/liveops/battlepass/FieldSetReward.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <vector>

namespace game {

class BattlePassField : public engine::Behaviour {
public:
    static constexpr int kLocked = 0, kCollected = 2, kCollect = 3, kBuyOrDouble = 5;
    static constexpr float kLockedAlpha = 0.4f;
    static constexpr float kSecondRefreshSeconds = 0.6f;

    engine::Handle<engine::UiText> levelText, lockedLevelText;
    std::vector<engine::Handle<engine::GameObject>> vipButtonStates, freeButtonStates;
    EconomyItemType fieldTypeVip = EconomyItemType::Coins;
    EconomyItemType fieldTypeFree = EconomyItemType::Coins;
    engine::Handle<engine::GameObject> lockedBadge, completedBadge;
    int levelId = 0;
    int vipState = -1;
    int freeState = -1;
    engine::Handle<engine::UiImage> levelFillImage;
    engine::Handle<engine::GameObject> lockedPosition;
    bool isLevelDoneField = true;
    engine::Handle<engine::Button> topButton, bottomButton;
    engine::Handle<FieldSetReward> fieldSetRewardVip, fieldSetRewardFree;
    bool isNextCompleted = false;

    void start() override;
    void onDestroy() override;

    void SetBattlePassField(const BattlePassRewards::GroupOfRewards& group, int levelIndex);
    void RefreshButtonStates();
    void TopRewardsButton();
    void BottomRewardsButton();
    void FreeDoubleRewardButtonClicked();
    void CollectFreeReward();
    void CollectVipReward();
    void SetVipState(int state);
    void SetFreeState(int state);
    void SetLevelCompletedState(bool completed);
    void UnlockRewards();

    // The progress animations of the level-done dialog; each runs on that
    // dialog (or on the field without one).
    void AnimateProgressFromThis();
    void AnimateProgressToThis();

    float fillAmount() const;

private:
    // The double-by-video button, inside free state 5.
    engine::Button* doubleButton() const;
    void setFill(float amount);
    void setAlpha(float alpha);
    void spawnIcon(EconomyItemType type);
    engine::Routine RefreshLater(float seconds);
    engine::Routine ProgressFromThis();
    engine::Routine ProgressToThis();
    bool listening_ = false;
};

} // namespace game
