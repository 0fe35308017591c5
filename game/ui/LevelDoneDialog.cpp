/*
 * Runs one showing of the level result, from onEnable to the grant in onDisable. Opening picks the
 * reward, preloads the ads and wires the buttons; a watched video changes the amounts or adds a
 * hint, and ApplyButtons then swaps the buttons. The continue and miss-out handlers ask
 * FinishLevelDone what comes next and use its result to decide on an interstitial. The level state
 * is static and has to be set before the dialog is enabled, while the private flags belong to a
 * single showing and are reset when it closes.
 */
#include "game/ui/LevelDoneDialog.h"

#include "game/startup/save/CloudSavedGames.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/EventLoggingController.h"
#include "game/economy/EconomyManager.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/SingleLevel.h"
#include "game/level/audio/MixerController.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/reactions/ReactionController.h"
#include "game/liveops/LiveOpsController.h"
#include "game/liveops/SpecialOfferController.h"
#include "game/offers/NewSpecialOfferTrigger.h"
#include "game/ui/NumberedLabel.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

namespace game {

namespace {
constexpr const char* kDiaryButtonKey = "isDiaryButtonActive";
constexpr const char* kTutorialRoom = "Room A1";

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}
void setShown(const engine::Handle<engine::UiText>& text, bool shown) {
    if (engine::UiText* t = text.get()) t->gameObject()->setActive(shown);
}
// Without a level the name is empty, which differs from kTutorialRoom, so FinishLevelDone then
// takes the normal path and not the tutorial one.
std::string playedLevelName() {
    const LevelManager* manager = LevelManager::instance.get();
    return manager && manager->singleLevel ? manager->singleLevel->levelName : std::string();
}
} // namespace

void LevelDoneDialog::awake() { instance = this; }

void LevelDoneDialog::onEnable() {
    shown_ = true;
    if (CloudSavedGames* cloud = CloudSavedGames::instance.get()) cloud->AutoSave();
    if (LiveOpsController* liveOps = LiveOpsController::instance.get()) {
        const LevelManager* manager = LevelManager::instance.get();
        if (manager && manager->singleLevel)
            Constants::LiveOpsScore = manager->singleLevel->GetLiveOpsPointsForCurrentLevel(liveOps->firstField());
        liveOps->TryUpdateScore();
    }
    soundsOn_ = SoundManager::soundOn;
    setShown(hintReward, false);
    setShown(wonAnimation, false);
    if (AdsManager* ads = AdsManager::instance.get()) {
        ads->InitializeAds();
        ads->RequestVideo(kVideoPlacement);
        ads->LoadInterstitial(kInterstitialPlacement);
        ads->LevelDone();
        ads->rewardedVideoWatched.add(this, &LevelDoneDialog::OnRewardedVideo);
    }
    WireButtons(true);
    // Only Skipped gets the skipped title; a replay (NthTime) shows the done title although it
    // shares the reward of a skip.
    const bool skipped = levelDoneState == LevelDoneState::Skipped;
    setShown(doneTitle, !skipped);
    setShown(skippedTitle, skipped);
    if (const UIManager* ui = UIManager::instance.get(); ui && ui->IsThisDialogActive(DialogIDs::HelpDialog))
        UIManager::Close(DialogIDs::HelpDialog);
    // levelIndex counts from 0, so index 4 is shown as level 5.
    const std::string number = std::to_string(levelIndex + 1);
    NumberedLabel::show(doneTitle.get(), doneTitleText, number);
    NumberedLabel::show(skippedTitle.get(), skippedTitleText, number);
    const RewardableItem& item = levelDoneState == LevelDoneState::FirstTime ? rewardItem : rewardItemSkipped;
    // Both amounts start equal. They part when a video is watched: the granted one jumps to the
    // double while the shown one counts up to it.
    reward_ = grantedAmount_ = item.firstAmount();
    if (engine::UiText* label = rewardLabel.get()) label->text = "+" + std::to_string(reward_);
    SetPointsValue();
    ApplyButtons();
}

void LevelDoneDialog::onDisable() {
    // Lets the grant below run once per showing, and not at all for a disable without an enable
    // before it.
    if (!shown_) return;
    shown_ = false;
    // The mixer call is left out when the tutorial dialog follows, which FinishLevelDone marks
    // before it closes this one.
    if (soundsOn_ && !showingTutorial_)
        if (MixerController* mixer = MixerController::instance.get()) mixer->LevelDoneActive(false);
    showingTutorial_ = false;
    if (EventLoggingController* log = EventLoggingController::instance.get()) log->LogFtuEvent("ftu1_028_win_dialog_click");
    if (ReactionController* bus = ReactionController::instance.get()) bus->hint.raise("win_dialog_cl", CompletionType::Normal);
    stopRoutine("CountUp");
    const bool firstTime = levelDoneState == LevelDoneState::FirstTime;
    RewardableItem grant = firstTime ? rewardItem : rewardItemSkipped;
    // Only the first entry takes the doubled amount; further entries are granted as they stand. A
    // replay or skip keeps its own amount, because its video hint was already added by
    // LevelDoneVideoWatched.
    if (!grant.rewards.empty()) grant.rewards.front().amount = firstTime ? grantedAmount_ : grant.rewards.front().amount;
    if (EconomyManager* economy = EconomyManager::instance.get())
        economy->RewardItem(grant, firstTime && rewardDoubled_ ? "rewarded_video" : "free", kGrantPlacement);
    // Cleared after the grant, which still reads the doubled flag and the amount, and before the
    // next showing, which would otherwise count as already watched.
    rewardDoubled_ = alreadyWatched_ = false;
    reward_ = grantedAmount_ = 0;
    cancelInvoke();
    WireButtons(false);
    if (AdsManager* ads = AdsManager::instance.get()) ads->rewardedVideoWatched.remove(this, &LevelDoneDialog::OnRewardedVideo);
}

void LevelDoneDialog::OnRewardedVideo(std::string placement) {
    if (placement == kVideoPlacement) LevelDoneVideoWatched();
}

void LevelDoneDialog::LevelDoneVideoWatched() {
    if (!shown_ || alreadyWatched_) return; // a late or repeated callback grants nothing more
    alreadyWatched_ = rewardDoubled_ = true;
    cancelInvoke();
    // Has to follow the change of alreadyWatched_: VideoOffered reads it, so the video and
    // miss-out buttons go and continue comes back.
    ApplyButtons();
    SoundManager* sounds = SoundManager::instance.get();
    if (sounds) sounds->PlaySound(SoundItem::Purchase_Coins);
    if (levelDoneState != LevelDoneState::FirstTime) {
        if (EconomyManager* economy = EconomyManager::instance.get())
            economy->AddHints(1, "rewarded_video", kGrantPlacement);
        setShown(hintReward, true);
        reward_ = rewardItemSkipped.firstAmount();
        return;
    }
    const int from = rewardItem.firstAmount();
    // The full amount is fixed before the counting starts, so closing halfway still grants all of
    // it. With a first amount of 10, 20 is granted even if the label has only reached 14.
    grantedAmount_ = from * 2;
    stopRoutine("CountUp");
    startRoutine(CountUp(from, grantedAmount_), "CountUp");
}

// reward_ is itself the loop counter, so shownReward follows the count. Going from 10 to 20 takes
// ten steps, about half a second of real time.
engine::Routine LevelDoneDialog::CountUp(int from, int to) {
    for (reward_ = from; reward_ < to;) {
        ++reward_;
        co_await engine::WaitRealSeconds{0.05f};
        if (engine::UiText* label = rewardLabel.get()) label->text = "+" + std::to_string(reward_);
    }
}

void LevelDoneDialog::ContinueClicked() {
    // Closing runs onDisable, which clears alreadyWatched_, so reading it after FinishLevelDone
    // could bring an interstitial right after a watched video.
    const bool watched = alreadyWatched_; // the next step may close the dialog
    if (!FinishLevelDone() && !watched) ShowInterstitial();
}

// No check for a watched video is needed here, since this button is shown only while VideoOffered
// holds and that requires none to have been watched.
void LevelDoneDialog::MissOutClicked() {
    if (!FinishLevelDone()) ShowInterstitial();
}

void LevelDoneDialog::ExtraButtonClicked() {
    if (AdsManager* ads = AdsManager::instance.get()) ads->PlayVideoForItem(kVideoPlacement);
}

void LevelDoneDialog::SetPointsValue() {
    if (engine::UiText* text = pointsText.get()) text->text = std::to_string(currentPoints);
}

// The branches are tried in order and the first match ends the method. The result is true only
// when an offer dialog opened; the leaderboard, tutorial and next-level paths return false and so
// let an interstitial follow.
bool LevelDoneDialog::FinishLevelDone() {
    if (Constants::showLiveOpsFinishedDialog && platform::services().device->networkReachable()) {
        liveOpsStatics.leaderboardOpenedFromLevelDone = true;
        UIManager::Show(DialogIDs::LiveOpsLeaderboardDialog);
        return false;
    }
    engine::SettingsStore& store = settingsStore();
    if (store.hasKey(kDiaryButtonKey) || playedLevelName() != kTutorialRoom) {
        if (SpecialOfferController* offers = SpecialOfferController::instance.get()) {
            // The pack dialog counts its own showing when it opens.
            auto openPack = [&](DialogIDs id) {
                // The origin is set before Show so that it is already in place when the dialog
                // opens.
                offers->specialOfferOrigin = SpecialOfferController::SpecialOfferOrigin::LevelDone;
                UIManager::Show(id);
                return true;
            };
            auto openVideoOffer = [&](SpecialOfferRewardedVideoType type) {
                offers->specialOfferOrigin = SpecialOfferController::SpecialOfferOrigin::LevelDone;
                liveOpsStatics.rewardedVideoType = type;
                UIManager::Show(DialogIDs::SpecialOfferRewardedVideo);
                return true;
            };
            // The order of these checks is the priority: when several offers are due, only the
            // first one opens.
            if (offers->ShouldShowSpecialOfferDialog()) return openPack(DialogIDs::SpecialOfferDialog_StandardPack);
            if (offers->ShouldShowSpecialOfferDialogStarter()) return openPack(DialogIDs::SpecialOfferDialog);
            if (offers->ShouldShowSpecialOfferDialogTempPack()) return openPack(DialogIDs::SpecialOfferDialog_Temp);
            if (offers->ShouldShowSpecialOfferRewardedVideoDialogNonWatchers())
                return openVideoOffer(SpecialOfferRewardedVideoType::Non_watchers);
            if (offers->ShouldShowSpecialOfferRewardedVideoDialogBackupOffer())
                return openVideoOffer(SpecialOfferRewardedVideoType::Backup_offer_Level_Done);
        }
        // A remote-configured offer's dialog goes on to the next level when it closes.
        if (NewSpecialOfferTrigger::OpenLevelCompleteOffer()) return true;
        if (LevelOrder* order = LevelOrder::instance.get()) order->LevelCompletedDialogClosed();
        return false;
    }
    // Set before Close, because onDisable reads it to decide on the mixer call. Storing the diary
    // key makes every later finish of this room take the normal path while the key stays stored.
    showingTutorial_ = true;
    store.setInt(kDiaryButtonKey, 1);
    store.setString("TutorialCompleted", "aaa");
    UIManager::Close(DialogIDs::LevelDone);
    UIManager::Show(DialogIDs::TutorialCompleteDialog);
    return false;
}

void LevelDoneDialog::ShowInterstitial() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) return;
    // A ready rewarded interstitial takes precedence over the plain one.
    if (ads->IsRewardedInterstitialReady(kInterstitialPlacement)) ads->ShowRewardedInterstitial(kInterstitialPlacement);
    else ads->ShowInterstitial(kInterstitialPlacement);
}

bool LevelDoneDialog::VideoOffered() const {
    const AdsManager* ads = AdsManager::instance.get();
    const SpecialOfferController* offers = SpecialOfferController::instance.get();
    // Index 3, the fourth level, is still too early; index 4 is the first that can offer the
    // video.
    return levelIndex > 3 && ads && ads->IsRewardedVideoReady(kVideoPlacement) &&
           !(offers && offers->ShouldShowSpecialOfferDialogOnLevelDone()) && !alreadyWatched_;
}

// Leaves continue alone without a video, miss out and the hint video on a replay or skip, and miss
// out and the double-coins video on a first finish.
void LevelDoneDialog::ApplyButtons() {
    const bool video = VideoOffered();
    const bool firstTime = levelDoneState == LevelDoneState::FirstTime;
    ShowButton(0, !video);
    ShowButton(1, video);
    ShowButton(2, video && !firstTime);
    ShowButton(3, video && firstTime);
    if (engine::RectTransform* row = rewardsTransform.get()) row->anchoredPosition = {0, 160};
}

void LevelDoneDialog::ShowButton(size_t index, bool shown) {
    if (index < buttons.size())
        if (engine::Button* b = buttons[index].get()) b->gameObject()->setActive(shown);
}

void LevelDoneDialog::WireButtons(bool wire) {
    using Handler = void (LevelDoneDialog::*)();
    // The position in this array is the button's index in buttons, so the two must keep the same
    // order. Buttons past the fourth are not wired, and a shorter list or an empty handle is
    // skipped.
    const Handler handlers[] = {&LevelDoneDialog::ContinueClicked, &LevelDoneDialog::MissOutClicked,
                                &LevelDoneDialog::ExtraButtonClicked, &LevelDoneDialog::ExtraButtonClicked};
    for (size_t i = 0; i < buttons.size() && i < 4; ++i) {
        engine::Button* b = buttons[i].get();
        if (!b) continue;
        if (wire) b->onClick.add(this, handlers[i]);
        else b->onClick.remove(this, handlers[i]);
    }
}

} // namespace game
