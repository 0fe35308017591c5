/*
 * Draws one level's field and handles its presses. SetBattlePassField stores the level index, and
 * RefreshButtonStates then derives the fill, badges and both button states from the level order,
 * the collected keys and the pass flag. A press acts on the state left by the last refresh, writes
 * the key or opens a dialog where that applies, and refreshes again. The two progress routines
 * animate the fill separately and may run on the level-done dialog instead of the field.
 */
#include "game/liveops/battlepass/BattlePassField.h"

#include "game/liveops/battlepass/BattlePassKeys.h"
#include "game/liveops/battlepass/BattlepassLevelDoneDialog.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/economy/EconomyManager.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/level/LevelOrder.h"
#include "game/ui/MoveHintsAndSkipAnimation.h"
#include "game/ui/UIManager.h"

#include <string>

namespace game {

namespace {

constexpr const char* kTag = "BattlePassField";
constexpr const char* kVideoLocation = "BattlePass";
constexpr int kFlyingIcons = 10;

using State = SingleLevel::LevelState;

// Depends on the order of LevelState: Skipped and every value after it count as done. A new state
// must be placed with this in mind.
bool isDone(State s) { return static_cast<int>(s) >= static_cast<int>(State::Skipped); }

// Without a level order every level reads as locked, so the whole field is drawn locked.
State levelState(int index) {
    const LevelOrder* order = LevelOrder::instance.get();
    return order ? order->GetLevelState(index) : State::Locked;
}

// The position in the list is the state number, so the entries must keep their order. A state
// outside the list, such as the initial -1, hides them all.
void activateOnly(const std::vector<engine::Handle<engine::GameObject>>& list, int state) {
    for (size_t i = 0; i < list.size(); ++i)
        if (engine::GameObject* o = list[i].get()) o->setActive(static_cast<int>(i) == state);
}

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

void show(const engine::Handle<engine::UiText>& text, bool shown) {
    if (engine::UiText* t = text.get()) t->gameObject()->setActive(shown);
}

bool videoReady() {
    const AdsManager* ads = AdsManager::instance.get();
    return ads && ads->IsRewardedVideoReady(std::string(kVideoLocation));
}

bool adsRemoved() {
    const EconomyManager* economy = EconomyManager::instance.get();
    return economy && economy->inventory.adsAreRemoved;
}

} // namespace

void BattlePassField::start() {
    // A second start would register the handlers again and run each of them twice per click.
    if (listening_) return;
    listening_ = true;
    if (engine::Button* b = topButton.get()) b->onClick.add(this, &BattlePassField::TopRewardsButton);
    if (engine::Button* b = bottomButton.get()) b->onClick.add(this, &BattlePassField::BottomRewardsButton);
    if (engine::Button* b = doubleButton()) b->onClick.add(this, &BattlePassField::FreeDoubleRewardButtonClicked);
}

// The list needs at least six entries for index 5 to exist. A short list, an empty handle or an
// object without a button gives null, which callers skip.
engine::Button* BattlePassField::doubleButton() const {
    engine::GameObject* state = freeButtonStates.size() > kBuyOrDouble ? freeButtonStates[kBuyOrDouble].get() : nullptr;
    return state ? state->getComponent<engine::Button>() : nullptr;
}

void BattlePassField::onDestroy() {
    if (!listening_) return;
    listening_ = false;
    if (engine::Button* b = topButton.get()) b->onClick.removeAll(this);
    if (engine::Button* b = bottomButton.get()) b->onClick.removeAll(this);
    if (engine::Button* b = doubleButton()) b->onClick.removeAll(this);
}

void BattlePassField::SetBattlePassField(const BattlePassRewards::GroupOfRewards& group, int levelIndex) {
    if (FieldSetReward* vip = fieldSetRewardVip.get()) vip->SetBattlePassFieldReward(group, levelIndex, true);
    if (FieldSetReward* free = fieldSetRewardFree.get()) free->SetBattlePassFieldReward(group, levelIndex, false);
    // The flying icon takes the kind of the first reward in each list; an empty list keeps the
    // kind set before.
    if (!group.vipRewards.empty()) fieldTypeVip = group.vipRewards.front().itemType;
    if (!group.freeRewards.empty()) fieldTypeFree = group.freeRewards.front().itemType;
    // Must be set before the refresh below, which reads it. The index counts from zero and the
    // label from one, so index 0 shows 1.
    levelId = levelIndex;
    const std::string number = std::to_string(levelIndex + 1);
    if (engine::UiText* t = levelText.get()) t->text = number;
    if (engine::UiText* t = lockedLevelText.get()) t->text = number;
    RefreshButtonStates();
}

void BattlePassField::RefreshButtonStates() {
    using Reward = FieldSetReward::RewardState;
    const State s = levelState(levelId);
    const LevelOrder* order = LevelOrder::instance.get();
    const int levels = order ? order->defaultLevels.Length() : 0;
    // The last level has no next one: with 10 levels, index 9 fails 9 < 9, so its fill stops at
    // one half.
    isNextCompleted = levelId < levels - 1 && isDone(levelState(levelId + 1));
    FieldSetReward* vip = fieldSetRewardVip.get();
    FieldSetReward* free = fieldSetRewardFree.get();
    // A level not yet done locks both sides whatever keys are stored, and the return keeps the
    // collected checks below from running.
    if (!isDone(s)) {
        setFill(0);
        SetVipState(kLocked);
        SetFreeState(kLocked);
        SetLevelCompletedState(false);
        if (vip) vip->RefreshRewards(Reward::Locked);
        if (free) free->RefreshRewards(Reward::Locked);
        show(levelText, false);
        show(lockedLevelText, true);
        setAlpha(kLockedAlpha);
        return;
    }
    setAlpha(1);
    show(levelText, true);
    show(lockedLevelText, false);
    SetLevelCompletedState(true);
    // Both sides are first drawn as open, and the key checks below then override a side that was
    // already claimed. Running them earlier would lose the claimed look.
    const Reward open = isNextCompleted ? Reward::Unlocked : Reward::ToBeUnlockedNow;
    if (vip) vip->RefreshRewards(open);
    if (free) free->RefreshRewards(open);
    // A half fill means the track has reached this level but not the next; a full one means the
    // next is done too.
    setFill(isNextCompleted ? 1.0f : 0.5f);

    const engine::SettingsStore& store = settingsStore();
    if (store.hasKey(BattlePassKeys::vipCollected(levelId))) {
        if (vip) vip->RefreshRewards(Reward::Claimed);
        SetVipState(kCollected);
    } else {
        SetVipState(LiveOpsConstants::battlePassBought ? kCollect : kBuyOrDouble);
    }

    // The double key has to be tested first. Doubling is offered only after the free reward is
    // collected, so both keys can exist, and testing the free key first could offer the double
    // again.
    if (store.hasKey(BattlePassKeys::doubleFree(levelId))) {
        if (free) free->RefreshRewards(Reward::Claimed);
        SetFreeState(kCollected);
    } else if (store.hasKey(BattlePassKeys::freeCollected(levelId))) {
        if (free) free->RefreshRewards(Reward::Claimed);
        // Doubling is offered just for the level started last. An older field that was collected
        // goes to state 2 even with a video ready, and so does any field once ads are removed.
        const bool justPlayed = order && order->startedLevelIndex == levelId;
        SetFreeState(justPlayed && videoReady() && !adsRemoved() ? kBuyOrDouble : kCollected);
    } else {
        SetFreeState(kCollect);
    }
}

void BattlePassField::SetVipState(int state) {
    vipState = state;
    activateOnly(vipButtonStates, state);
}

void BattlePassField::SetFreeState(int state) {
    freeState = state;
    activateOnly(freeButtonStates, state);
    // The double offer's pulse may have moved and scaled the side.
    if (FieldSetReward* free = fieldSetRewardFree.get()) {
        for (engine::GameObject* child : free->gameObject()->children()) child->transform().setLocalScale({1, 1, 1});
        if (auto* rect = free->gameObject()->getComponent<engine::RectTransform>()) rect->anchoredPosition = {0, 0};
    }
}

void BattlePassField::SetLevelCompletedState(bool completed) {
    show(completedBadge, completed);
    show(lockedBadge, !completed);
}

void BattlePassField::UnlockRewards() {
    if (FieldSetReward* vip = fieldSetRewardVip.get()) vip->Unlock();
    if (FieldSetReward* free = fieldSetRewardFree.get()) free->Unlock();
}

// Only state 3 grants and only state 5 opens the purchase dialog; any other state just refreshes.
// After a collect the field is refreshed at once and again 0.6 s later, to pick up what changed in
// between.
void BattlePassField::TopRewardsButton() {
    if (vipState == kCollect) {
        CollectVipReward();
        RefreshButtonStates();
        startRoutine(RefreshLater(kSecondRefreshSeconds), "RefreshLater");
        return;
    }
    if (vipState == kBuyOrDouble) {
        // Set before the dialog is shown, so the place the purchase was opened from is already
        // known when it appears.
        LiveOpsConstants::purchaseBattlePassOpenedFrom = isLevelDoneField ? DialogIDs::LevelDoneBattlePass : DialogIDs::BattlepassCurrentStateDialog;
        UIManager::Show(DialogIDs::BuyBattlePassDialog);
    }
    RefreshButtonStates();
}

// In state 5 this press only refreshes, because doubling has its own button inside that state's
// object.
void BattlePassField::BottomRewardsButton() {
    if (freeState == kCollect) CollectFreeReward();
    RefreshButtonStates();
}

void BattlePassField::FreeDoubleRewardButtonClicked() {
    EconomyManager* economy = EconomyManager::instance.get();
    // Readiness is asked again since the video may have gone after the refresh that drew the
    // button. The refresh then redraws the side from the current answer.
    if (!economy || !videoReady()) {
        engine::Log::info(kTag, "no battle-pass video ready for field " + std::to_string(levelId) + "; the offer stays");
        RefreshButtonStates();
        return;
    }
    economy->ShowBattlePassVideoFreeReward(levelId, true);
}

void BattlePassField::CollectFreeReward() {
    engine::SettingsStore& store = settingsStore();
    store.setString(BattlePassKeys::freeCollected(levelId), BattlePassKeys::kMarker);
    // Saved before the grant, so an app stopped between the two steps cannot grant the same reward
    // again on the next run.
    store.save();
    if (EconomyManager* economy = EconomyManager::instance.get()) economy->RewardBattlePassField(levelId, false);
    spawnIcon(fieldTypeFree);
}

void BattlePassField::CollectVipReward() {
    engine::SettingsStore& store = settingsStore();
    store.setString(BattlePassKeys::vipCollected(levelId), BattlePassKeys::kMarker);
    store.save();
    if (EconomyManager* economy = EconomyManager::instance.get()) economy->RewardBattlePassField(levelId, true);
    spawnIcon(fieldTypeVip);
}

// Purely visual, and called after the grant, so a missing animation object costs the player
// nothing. Kinds other than skips and hints fly as coins.
void BattlePassField::spawnIcon(EconomyItemType type) {
    MoveHintsAndSkipAnimation* flight = MoveHintsAndSkipAnimation::instance.get();
    if (!flight) return;
    using Icon = MoveHintsAndSkipAnimation::IconTypes;
    const Icon icon = type == EconomyItemType::Skips ? Icon::skip : type == EconomyItemType::Hints ? Icon::hint : Icon::coin;
    flight->SpawnIconAt(gameObject()->transform().position(), kFlyingIcons, icon);
}

float BattlePassField::fillAmount() const {
    const engine::UiImage* image = levelFillImage.get();
    return image ? image->fillAmount : 0;
}

void BattlePassField::setFill(float amount) {
    if (engine::UiImage* image = levelFillImage.get()) image->fillAmount = amount;
}

// A button without a canvas group keeps its look, as the alpha is set on the group and not on the
// button.
void BattlePassField::setAlpha(float alpha) {
    for (const engine::Handle<engine::Button>& b : {topButton, bottomButton})
        if (engine::Button* button = b.get())
            if (auto* group = button->gameObject()->getComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

engine::Routine BattlePassField::RefreshLater(float seconds) {
    co_await engine::WaitSeconds{seconds};
    RefreshButtonStates();
}

// The dialog hosts the routine while it is visible, otherwise the field does.
void BattlePassField::AnimateProgressFromThis() {
    if (BattlepassLevelDoneDialog* dialog = BattlepassLevelDoneDialog::instance.get(); dialog && dialog->gameObject()->activeInHierarchy())
        dialog->startRoutine(ProgressFromThis(), "AnimateProgressFromThis");
    else
        startRoutine(ProgressFromThis(), "AnimateProgressFromThis");
}

void BattlePassField::AnimateProgressToThis() {
    if (BattlepassLevelDoneDialog* dialog = BattlepassLevelDoneDialog::instance.get(); dialog && dialog->gameObject()->activeInHierarchy())
        dialog->startRoutine(ProgressToThis(), "AnimateProgressToThis");
    else
        startRoutine(ProgressToThis(), "AnimateProgressToThis");
}

engine::Routine BattlePassField::ProgressFromThis() {
    // Hosted by the dialog, the routine can outlast this field, so the handle is tested after
    // every wait before a member is touched.
    engine::Handle<BattlePassField> self(this);
    setFill(0.5f);
    co_await engine::WaitSeconds{1.0f};
    for (float elapsed = 0; elapsed < 0.15f; elapsed += engine::Time::deltaTime()) {
        if (!self) co_return;
        setFill(0.5f + 0.5f * elapsed);
        co_await engine::NextFrame{};
    }
    if (self) setFill(1.0f);
}

engine::Routine BattlePassField::ProgressToThis() {
    engine::Handle<BattlePassField> self(this);
    setFill(0);
    // A level that is already done has this badge hidden by the refresh, so it is shown again for
    // the unlock animation to start from the locked look.
    show(lockedBadge, true);
    if (auto* animator = gameObject()->getComponent<engine::Animator>()) animator->setTrigger("UnlockLevel");
    co_await engine::WaitSeconds{1.23f};
    if (!self) co_return;
    show(completedBadge, true);
    for (float elapsed = 0; elapsed < 0.23f; elapsed += engine::Time::deltaTime()) {
        if (!self) co_return;
        setFill(0.5f * elapsed);
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    setFill(0.5f);
    // Brings the field back to its real state: it hides the locked badge again and replaces the
    // half fill with a full one if the next level is done.
    RefreshButtonStates();
}

} // namespace game
