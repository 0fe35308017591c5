/*
 * Publishes the battle pass's classes to the type registry, so that data can name their fields and
 * methods as strings. Two plain records describe the reward lists; the components follow, each
 * registered with Behaviour as its base. A single call from startup code is enough, since it
 * installs the store grant handling as well. The strings are the contract with data, while the C++
 * names behind them are tied in by member pointers.
 */
#include "game/liveops/battlepass/BattlePassTypes.h"

#include "game/liveops/battlepass/BattlePassField.h"
#include "game/liveops/battlepass/BattlePassGrants.h"
#include "game/economy/BattlePassRewards.h"
#include "game/liveops/battlepass/BattlepassCurrentStateDialog.h"
#include "game/liveops/battlepass/BattlepassLevelDoneDialog.h"
#include "game/liveops/battlepass/BuyBattlePassDialog.h"
#include "game/liveops/battlepass/FieldSetReward.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void registerBattlePassTypes() {
    // Installs the grant handler and the store hook too, so a caller of this function has no need
    // to call registerBattlePassGrants itself.
    registerBattlePassGrants();
    using engine::Behaviour;
    // Held by reference, so that the entries go into the shared registry and not into a local
    // copy.
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    using Group = BattlePassRewards::GroupOfRewards;
    // A C++ member can be renamed freely as long as its string here stays the same. Changing the
    // string cuts off data that still uses the old name.
    reg.addRecord<Group>("BattlePassRewards.GroupOfRewards")
        .field("freeRewards", &Group::freeRewards)
        .field("vipRewards", &Group::vipRewards);
    reg.addRecord<BattlePassRewards>("BattlePassRewards").field("battlePassRewards", &BattlePassRewards::battlePassRewards);

    // The member pointers need accessible members, and a method listed by its bare address must
    // not be overloaded, or the compiler could not tell which one is meant.
    reg.addComponent<FieldSetReward, Behaviour>("FieldSetReward")
        .field("rewardObjects", &FieldSetReward::rewardObjects)
        .field("rewardAmounts", &FieldSetReward::rewardAmounts)
        .field("isVipRewards", &FieldSetReward::isVipRewards)
        .field("rewardLevel", &FieldSetReward::rewardLevel)
        .field("rewardState", &FieldSetReward::rewardState)
        .method("Unlock", &FieldSetReward::Unlock);

    using F = BattlePassField;
    // levelId read from data matters for fields already in the scene, because DuplicateObject
    // gives each copy its own index. lockedPosition is where the marker is placed; left unset, the
    // marker goes to the field itself. RefreshButtonStates and the two AnimateProgress methods are
    // also called directly from C++, so their signatures have users besides data.
    reg.addComponent<F, Behaviour>("BattlePassField")
        .field("levelText", &F::levelText)
        .field("lockedLevelText", &F::lockedLevelText)
        .field("vipButtonStates", &F::vipButtonStates)
        .field("freeButtonStates", &F::freeButtonStates)
        .field("fieldTypeVip", &F::fieldTypeVip)
        .field("fieldTypeFree", &F::fieldTypeFree)
        .field("lockedBadge", &F::lockedBadge)
        .field("completedBadge", &F::completedBadge)
        .field("levelId", &F::levelId)
        .field("vipState", &F::vipState)
        .field("freeState", &F::freeState)
        .field("levelFillImage", &F::levelFillImage)
        .field("lockedPosition", &F::lockedPosition)
        .field("isLevelDoneField", &F::isLevelDoneField)
        .field("topButton", &F::topButton)
        .field("bottomButton", &F::bottomButton)
        .field("fieldSetRewardVip", &F::fieldSetRewardVip)
        .field("fieldSetRewardFree", &F::fieldSetRewardFree)
        .field("isNextCompleted", &F::isNextCompleted)
        .method("RefreshButtonStates", &F::RefreshButtonStates)
        .method("TopRewardsButton", &F::TopRewardsButton)
        .method("BottomRewardsButton", &F::BottomRewardsButton)
        .method("FreeDoubleRewardButtonClicked", &F::FreeDoubleRewardButtonClicked)
        .method("SetVipState", &F::SetVipState)
        .method("SetFreeState", &F::SetFreeState)
        .method("SetLevelCompletedState", &F::SetLevelCompletedState)
        .method("UnlockRewards", &F::UnlockRewards)
        .method("AnimateProgressFromThis", &F::AnimateProgressFromThis)
        .method("AnimateProgressToThis", &F::AnimateProgressToThis);

    using C = BattlepassCurrentStateDialog;
    // The four handles are the whole wiring of this dialog, and its code tests each for null
    // before use, so a scene may leave one out and lose just that part. The listening flag is
    // runtime state and is not registered.
    reg.addComponent<C, Behaviour>("BattlepassCurrentStateDialog")
        .field("fieldsHolder", &C::fieldsHolder)
        .field("scrollRect", &C::scrollRect)
        .field("newLevelCompletedAnimator", &C::newLevelCompletedAnimator)
        .field("getButton", &C::getButton)
        .method("SetUpFields", &C::SetUpFields)
        .method("SetUpFieldsState", &C::SetUpFieldsState)
        .method("RefreshDialog", &C::RefreshDialog)
        .method("RefreshButtonStates", &C::RefreshButtonStates)
        .method("BuyBattlePassClicked", &C::BuyBattlePassClicked)
        .method("CloseButtonClicked", &C::CloseButtonClicked);

    using L = BattlepassLevelDoneDialog;
    // blockPanel, the buttons and the particles are switched through a helper that ignores an
    // unset handle. levelDoneState, which decides whether the progress animation runs, is not
    // among the names here, so data cannot set it through this registration.
    reg.addComponent<L, Behaviour>("BattlepassLevelDoneDialog")
        .field("fieldsHolder", &L::fieldsHolder)
        .field("scrollRect", &L::scrollRect)
        .field("nextLevelButton", &L::nextLevelButton)
        .field("levelCompleteObject", &L::levelCompleteObject)
        .field("continueButton", &L::continueButton)
        .field("blockPanel", &L::blockPanel)
        .field("getButton", &L::getButton)
        .field("particlesObject", &L::particlesObject)
        .field("newLevelCompletedAnimator", &L::newLevelCompletedAnimator)
        .method("SetUpFields", &L::SetUpFields)
        .method("SetLevelProgress", &L::SetLevelProgress)
        .method("CheckBattlePassBought", &L::CheckBattlePassBought)
        .method("RefreshDialog", &L::RefreshDialog)
        .method("RefreshButtonStates", &L::RefreshButtonStates)
        .method("BuyBattlePassClicked", &L::BuyBattlePassClicked)
        .method("ContinueButtonClicked", &L::ContinueButtonClicked)
        .method("ShowInterstitial", &L::ShowInterstitial)
        .method("WaitAndLoadAds", &L::WaitAndLoadAds);

    using B = BuyBattlePassDialog;
    // The track dialogs open this dialog through UIManager and record just where it was opened
    // from, so they pass it neither the item nor the texts registered here.
    reg.addComponent<B, Behaviour>("BuyBattlePassDialog")
        .field("battlePassItem", &B::battlePassItem)
        .field("didStartEscape", &B::didStartEscape)
        .field("coinsText", &B::coinsText)
        .field("priceText", &B::priceText)
        .method("BuyButtonClicked", &B::BuyButtonClicked)
        .method("CloseBuyBattlePass", &B::CloseBuyBattlePass)
        .method("BackButtonDown", &B::BackButtonDown)
        .method("BackButton", &B::BackButton)
        .method("CoinsLocalized", &B::CoinsLocalized);
}

} // namespace game
