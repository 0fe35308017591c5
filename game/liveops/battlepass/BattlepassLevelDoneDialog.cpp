/*
 * Runs the battle pass dialog that follows a finished level. Enabling it blocks input, requests
 * ads, sets up the track and updates the live-ops score. Over the main menu the marker is placed
 * at once; otherwise a short delayed routine either places it or animates it one field forward,
 * depending on levelDoneState. The block panel is lifted at the end of whichever path was taken.
 * Continue then picks the first follow-up that applies and, if none does, closes the level and
 * asks for an interstitial.
 */
#include "game/liveops/battlepass/BattlepassLevelDoneDialog.h"

#include "game/liveops/battlepass/BattlePassField.h"
#include "game/liveops/battlepass/BattlePassTrack.h"

#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/economy/EconomyManager.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/SingleLevel.h"
#include "game/level/audio/SoundManager.h"
#include "game/liveops/LiveOpsController.h"
#include "game/offers/NewSpecialOfferTrigger.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/startup/save/CloudSavedGames.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr const char* kVideoLocation = "BattlePass";
// Used both to load and to show the interstitial, so the ad that was loaded is the one asked for.
constexpr const char* kInterstitialLocation = "LevelComplete";
constexpr const char* kTutorialRoom = "Room A1";
constexpr float kProgressDelay = 0.1f;

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// Empty when no level is loaded, which then matches neither the tutorial room nor another named
// level.
std::string playedLevelName() {
    const LevelManager* manager = LevelManager::instance.get();
    return manager && manager->singleLevel ? manager->singleLevel->levelName : std::string();
}

bool mainMenuOpen() {
    const UIManager* ui = UIManager::instance.get();
    return ui && ui->IsMainMenuActive();
}

} // namespace

void BattlepassLevelDoneDialog::awake() { instance = this; }

void BattlepassLevelDoneDialog::start() { SetSizeDelta(); }

void BattlepassLevelDoneDialog::onEnable() {
    // Keeps taps out until the marker is settled. SetUpFields lifts it over the main menu, and
    // SetLevelProgress or AnimateGlow does so otherwise.
    show(blockPanel, true);
    listen(true);
    WaitAndLoadAds();
    FixHelpDialog();
    SetUpFields();
    if (CloudSavedGames* cloud = CloudSavedGames::instance.get()) cloud->AutoSave();
    if (LiveOpsController* liveOps = LiveOpsController::instance.get()) {
        const LevelManager* manager = LevelManager::instance.get();
        // The score has to be stored before TryUpdateScore is called; without a loaded level the
        // previous value stays.
        if (manager && manager->singleLevel)
            Constants::LiveOpsScore = manager->singleLevel->GetLiveOpsPointsForCurrentLevel(liveOps->firstField());
        liveOps->TryUpdateScore();
    }
}

void BattlepassLevelDoneDialog::onDisable() { listen(false); }

void BattlepassLevelDoneDialog::onDestroy() {
    listen(false);
    if (instance.get() == this) instance = nullptr;
}

// The flag changes even when there is no economy to listen to, so attach and detach calls stay
// paired and a repeated call does nothing.
void BattlepassLevelDoneDialog::listen(bool on) {
    if (on == listening_) return;
    if (EconomyManager* economy = EconomyManager::instance.get()) {
        if (on) economy->refreshInventory.add(this, &BattlepassLevelDoneDialog::RefreshDialog);
        else economy->refreshInventory.removeAll(this);
    }
    listening_ = on;
}

void BattlepassLevelDoneDialog::WaitAndLoadAds() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) return;
    ads->InitializeAds();
    ads->RequestVideo(std::string(kVideoLocation));
    ads->LoadInterstitial(std::string(kInterstitialLocation));
    ads->LevelDone();
}

void BattlepassLevelDoneDialog::FixHelpDialog() {
    if (const UIManager* ui = UIManager::instance.get(); ui && ui->IsThisDialogActive(DialogIDs::HelpDialog))
        UIManager::Close(DialogIDs::HelpDialog);
}

// Also runs again from CheckBattlePassBought while the dialog is open, so each step has to bear
// repeating.
void BattlepassLevelDoneDialog::SetUpFields() {
    if (Constants::battlePassBought) show(getButton, false);
    BattlePassTrack::DuplicateObject(fieldsHolder.get(), BattlePassTrack::levelCount());
    BattlePassTrack::BindFields(fieldsHolder.get(), BattlePassTrack::rewards());
    const LevelOrder* order = LevelOrder::instance.get();
    BattlePassTrack::ScrollTo(scrollRect.get(), fieldsHolder.get(), order ? order->activeLevelIndex : 0);
    const bool overMenu = mainMenuOpen();
    if (overMenu) {
        show(blockPanel, false);
        int last = order ? order->activeLevelIndex : 0;
        // The active index stays on the last level once everything is done, so the count is used
        // instead: with 50 levels, last becomes 50 and the marker goes to field 49, not 48.
        if (order && order->AreAllLevelsDone()) last = static_cast<int>(order->finalLevels.size());
        placeMarkerAt(std::clamp(last - 1, 0, std::max(0, BattlePassTrack::fieldCount(fieldsHolder.get()) - 1)));
    } else {
        // Stopping the earlier routine keeps a repeated setup from running SetLevelProgress twice.
        stopRoutine("LevelProgressLater");
        startRoutine(LevelProgressLater(), "LevelProgressLater");
    }
    show(nextLevelButton, !overMenu);
    show(levelCompleteObject, !overMenu);
    show(continueButton, overMenu);
}

// The short wait puts the marker work after the frame in which the fields were copied and
// scrolled.
engine::Routine BattlepassLevelDoneDialog::LevelProgressLater() {
    co_await engine::WaitSeconds{kProgressDelay};
    SetLevelProgress();
}

void BattlepassLevelDoneDialog::placeMarkerAt(int index) {
    if (engine::Animator* marker = newLevelCompletedAnimator.get())
        BattlePassTrack::PlaceMarker(marker->gameObject(), BattlePassTrack::field(fieldsHolder.get(), index));
}

void BattlepassLevelDoneDialog::SetLevelProgress() {
    const LevelOrder* order = LevelOrder::instance.get();
    int p = order ? order->activeLevelIndex : 0;
    // p counts finished levels, so the last one needs a step of its own: with 50 levels, index 49
    // becomes 50 and the marker lands on field 49.
    if (order && p == static_cast<int>(order->finalLevels.size()) - 1 && LevelOrder::allLevelsFinished) ++p;
    // At p == 1 the start index -1 would be clamped to field 0, which is also the target, so there
    // is nothing to animate.
    if (levelDoneState != LevelDoneState::FirstTime || p == 1) {
        show(blockPanel, false);
        placeMarkerAt(p - 1);
        return;
    }
    // Changed before the animation starts, so a later call, such as the one after a store grant,
    // just places the marker.
    levelDoneState = LevelDoneState::NthTime;
    // Puts the marker on the starting field, because MoveAnimation reads its start from the
    // marker's current x. For p = 5 it travels from field 3 to field 4.
    placeMarkerAt(p - 2);
    if (engine::Animator* marker = newLevelCompletedAnimator.get()) marker->setTrigger("AnimateUnlock");
    stopRoutine("MoveAnimation");
    startRoutine(MoveAnimation(p), "MoveAnimation");
    if (BattlePassField* from = BattlePassTrack::field(fieldsHolder.get(), p - 2)) from->AnimateProgressFromThis();
    if (BattlePassField* to = BattlePassTrack::field(fieldsHolder.get(), p - 1)) to->AnimateProgressToThis();
    stopRoutine("AnimateGlow");
    startRoutine(AnimateGlow(), "AnimateGlow");
    if (playedLevelName() != kNoCoinSoundLevel)
        if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(SoundItem::Purchase_Coins);
}

engine::Routine BattlepassLevelDoneDialog::MoveAnimation(int last) {
    engine::Animator* animator = newLevelCompletedAnimator.get();
    const BattlePassField* target = BattlePassTrack::field(fieldsHolder.get(), last - 1);
    if (!animator || !target) co_return;
    // Held through a handle because the marker may be destroyed during the waits; it is tested
    // again after each one. Both end points are worked out now, so the target field is not touched
    // later.
    engine::Handle<engine::GameObject> marker(animator->gameObject());
    const float start = BattlePassTrack::markerX(marker.get());
    const float end = BattlePassTrack::markerXOver(marker.get(), target);
    co_await engine::WaitSeconds{kMarkerWait};
    // The loop ends before the full fraction is reached, so the line after it sets the exact end
    // position whatever the frame times were.
    for (float elapsed = 0; elapsed < kMarkerMove; elapsed += engine::Time::deltaTime()) {
        if (!marker) co_return;
        BattlePassTrack::setMarkerX(marker.get(), start + (end - start) * std::clamp(elapsed / kMarkerMove, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    if (marker) BattlePassTrack::setMarkerX(marker.get(), end);
}

// Input stays blocked for 3.5 seconds in total: one before the particles appear and two and a half
// after.
engine::Routine BattlepassLevelDoneDialog::AnimateGlow() {
    show(blockPanel, true);
    co_await engine::WaitSeconds{1.0f};
    show(particlesObject, true);
    co_await engine::WaitSeconds{2.5f};
    show(blockPanel, false);
}

void BattlepassLevelDoneDialog::CheckBattlePassBought() {
    if (Constants::battlePassBought) show(getButton, false);
    // Repeats the whole setup and not just a refresh, so the fields are bound again with the pass
    // bought. A hidden dialog gets the same from onEnable.
    if (gameObject()->activeInHierarchy()) SetUpFields();
}

void BattlepassLevelDoneDialog::RefreshDialog() { BattlePassTrack::RefreshFields(fieldsHolder.get()); }

void BattlepassLevelDoneDialog::RefreshButtonStates() { RefreshDialog(); }

void BattlepassLevelDoneDialog::SetSizeDelta() { BattlePassTrack::SetSizeDelta(fieldsHolder.get()); }

void BattlepassLevelDoneDialog::BuyBattlePassClicked() {
    if (Constants::battlePassBought) return;
    Constants::purchaseBattlePassOpenedFrom = DialogIDs::LevelDoneBattlePass;
    UIManager::Show(DialogIDs::BuyBattlePassDialog);
}

// The branches run in order of priority and each returns, so one tap leads to one follow-up at
// most. The level is closed and the interstitial requested only when no branch applies.
void BattlepassLevelDoneDialog::ContinueButtonClicked() {
    if (Constants::showLiveOpsFinishedDialog) {
        // Offline the tap does nothing and the dialog stays open, so the player can try again once
        // connected.
        if (!platform::services().device->networkReachable()) return;
        liveOpsStatics.leaderboardOpenedFromLevelDone = true;
        UIManager::Show(DialogIDs::LiveOpsLeaderboardDialog);
        return;
    }
    engine::SettingsStore& store = settingsStore();
    if (!store.hasKey("TutorialCompleted") && playedLevelName() == kTutorialRoom) {
        // Stored before the dialogs change, so this branch is taken once and later visits to the
        // room go on to the offers.
        store.setString("TutorialCompleted", "aaa");
        if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(SoundItem::Tutorial_Win);
        UIManager::Close(DialogIDs::LevelDone);
        UIManager::Close(DialogIDs::LevelDoneBattlePass);
        UIManager::Show(DialogIDs::TutorialCompleteDialog);
        return;
    }
    // A remote-configured offer's dialog goes on to the next level when it closes.
    if (NewSpecialOfferTrigger::OpenLevelCompleteOffer()) return;
    if (SpecialOfferController* offers = SpecialOfferController::instance.get()) {
        using Origin = SpecialOfferController::SpecialOfferOrigin;
        if (offers->ShouldShowSpecialOfferDialogTempPack()) {
            offers->specialOfferOrigin = Origin::LevelDone;
            UIManager::Show(DialogIDs::SpecialOfferDialog_Temp);
            return;
        }
        // Captures by reference, which holds because it is called just within this block. The
        // origin and the video type are set before the dialog opens.
        const auto videoOffer = [&](SpecialOfferRewardedVideoType type) {
            offers->specialOfferOrigin = Origin::LevelDone;
            liveOpsStatics.rewardedVideoType = type;
            UIManager::Show(DialogIDs::SpecialOfferRewardedVideo);
        };
        if (offers->ShouldShowSpecialOfferRewardedVideoDialogNonWatchers()) return videoOffer(SpecialOfferRewardedVideoType::Non_watchers);
        if (offers->ShouldShowSpecialOfferRewardedVideoDialogBackupOffer())
            return videoOffer(SpecialOfferRewardedVideoType::Backup_offer_Level_Done);
    }
    const LevelOrder* order = LevelOrder::instance.get();
    const int active = order ? order->activeLevelIndex : -1;
    // The -1 that stands for a missing level order is ruled out first, so it cannot match the
    // configured level. Either stored key suppresses the prompt, and showing it stores one of
    // them, so it appears once.
    if (active != -1 && active == Constants::levelForRateDialog && !store.hasKey("GameRated") && !store.hasKey("GameRatedGameOver")) {
        store.setString("GameRatedGameOver", "aaa");
        UIManager::Show(DialogIDs::Rate1Dialog);
        UIManager::Close(DialogIDs::LevelDoneBattlePass);
        return;
    }
    if (LevelOrder* o = LevelOrder::instance.get()) o->LevelCompletedDialogClosed();
    ShowInterstitial();
}

void BattlepassLevelDoneDialog::ShowInterstitial() {
    if (AdsManager* ads = AdsManager::instance.get()) ads->ShowInterstitial(std::string(kInterstitialLocation));
}

} // namespace game
