/*
 * Runs the in-room HUD. Enabling it refreshes the buttons, starts the gameplay mix and launches
 * LevelEntry, which waits out the loading panel and then starts music, banner, story, offers and
 * level events. Offer buttons follow SpecialOfferController, and an open zoom zone hides them with
 * their states kept in rememberedOffers_. Hub and offer subscriptions last from start to destroy,
 * zoom zone ones from enable to disable. The stored isDiaryButtonActive value, 1 once the first
 * room's tutorial is over, steers the diary button, the entry black screen and the coupon and
 * discount offers.
 */
#include "game/ui/GameplayScreen.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/hints/QuenbyHelpController.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/SingleLevel.h"
#include "game/level/audio/MixerController.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/reactions/ReactionController.h"
#include "game/liveops/SpecialOfferController.h"
#include "game/localization/LocalizeMe.h"
#include "game/room/input/InputManager.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/story/comics/ComicController.h"
#include "game/story/StorySystemController.h"
#include "game/ui/HelpDialog.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr const char* kTag = "GameplayScreen";
constexpr const char* kDiaryKey = "isDiaryButtonActive";

using Offer = SpecialOfferController::SpecialOfferType;

// An empty handle is skipped, so callers can pass objects that a scene does not have.
void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

bool isActive(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

void setInteractable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->interactable = on;
}

void setTimer(const engine::Handle<engine::GameObject>& button, const engine::Handle<engine::UiText>& text,
              SpecialOfferController& offers, Offer type) {
    // Hidden buttons are skipped, so the duration text is built only for offers on screen.
    if (!isActive(button)) return;
    if (engine::UiText* t = text.get()) t->text = offers.GetDurationOfSpecialOffer(type);
}

int startedLevelIndex() {
    LevelOrder* order = LevelOrder::instance.get();
    // Without a LevelOrder the index is 0, which callers treat as the first room.
    return order ? order->startedLevelIndex : 0;
}

void raiseOnReactionBus(const std::string& id) {
    if (ReactionController* bus = ReactionController::instance.get()) bus->hint.raise(id, CompletionType::Normal);
}

void openOffer(DialogIDs id) {
    if (SpecialOfferController* offers = SpecialOfferController::instance.get())
        offers->specialOfferOrigin = SpecialOfferController::SpecialOfferOrigin::LevelDone;
    UIManager::Close(DialogIDs::GamePlayMenu);
    UIManager::Show(id);
}

} // namespace

void GameplayScreen::awake() { instance = this; }

void GameplayScreen::start() {
    if (InputManager* hub = InputManager::instance.get()) {
        hub->systemBackDownButton.add(this, &GameplayScreen::GamePlaySystemBackDown);
        hub->systemBackButton.add(this, &GameplayScreen::GamePlaySystemBack);
        hubListening_ = true;
    }
    if (SpecialOfferController* offers = SpecialOfferController::instance.get()) {
        // Both expiry events share one handler because CheckSpecialOfferButton reads the state of
        // every offer again, whichever one ran out.
        offers->specOfferCouponExpiredEvent.add(this, &GameplayScreen::CheckSpecialOfferButton);
        offers->specOfferDiscountExpiredEvent.add(this, &GameplayScreen::CheckSpecialOfferButton);
    }
    if (!settingsStore().hasKey(kDiaryKey)) setActive(diaryUiBtn, false);
    CheckSpecialOfferButton();
}

void GameplayScreen::onEnable() {
    engine::SettingsStore& store = settingsStore();
    const bool diaryKey = store.hasKey(kDiaryKey);
    // The button that ends the tutorial shows only in the first room and only while the key is
    // absent; any stored value, even 0, hides it.
    setActive(disableTutButton, !diaryKey && startedLevelIndex() == 0);
    // This line can only switch the diary button on; start hides it when the key does not exist.
    if (diaryKey && store.getInt(kDiaryKey, 0) == 1 && !Constants::noComic) setActive(diaryUiBtn, true);
    if (MixerController* mixer = MixerController::instance.get()) mixer->GamePlayStarted();
    if (canvasGroup.get()) startRoutine(FadeIn(), "FadeIn");
    // A one-time request: the flag is cleared before mini-game mode is entered, so the next enable
    // is an ordinary one. isKeypadNext says which kind to enter.
    if (skipOnEnable) {
        skipOnEnable = false;
        MiniGameOpen(isKeypadNext);
    }
    startRoutine(LevelEntry(), "LevelEntry");
    setActive(blockGameplayButtons, true);
    if (SpecialOfferController* offers = SpecialOfferController::instance.get()) {
        // These calls also set the shared button blocker, which CheckSpecialOfferButton further
        // down does not touch.
        if (offers->starterPack.active) ActivateSpecialOfferButtonStarterPack(true);
        if (offers->standard_pack.active) ActivateSpecialOfferButton(true);
    }
    CheckSpecialOfferButton();
    listenToZoomZones(true);
}

void GameplayScreen::onDisable() {
    if (MixerController* mixer = MixerController::instance.get()) mixer->GamePlayEnded();
    // Leaves the HUD transparent, so the next enable starts its fade from nothing and does not
    // flash at full strength.
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = 0;
    setActive(blockGameplayButtons, false);
    listenToZoomZones(false);
}

void GameplayScreen::onDestroy() {
    listenToZoomZones(false);
    // Only a subscription made in start is undone; the hub may have been missing then or be gone
    // now.
    if (hubListening_) {
        if (InputManager* hub = InputManager::instance.get()) {
            hub->systemBackDownButton.removeAll(this);
            hub->systemBackButton.removeAll(this);
        }
    }
    if (SpecialOfferController* offers = SpecialOfferController::instance.get()) {
        offers->specOfferCouponExpiredEvent.removeAll(this);
        offers->specOfferDiscountExpiredEvent.removeAll(this);
    }
}

void GameplayScreen::listenToZoomZones(bool on) {
    // Calls that change nothing return here, so onDestroy after onDisable is harmless. The events
    // belong to Constants and not to this screen, so a handler left behind would refer to a screen
    // that no longer exists.
    if (on == zoomListening_) return;
    zoomListening_ = on;
    if (on) {
        Constants::zzOpenEvent.add(this, &GameplayScreen::HideSpecialOfferButtons);
        Constants::zzClosedEvent.add(this, &GameplayScreen::ShowSpecialOfferButtons);
    } else {
        Constants::zzOpenEvent.removeAll(this);
        Constants::zzClosedEvent.removeAll(this);
    }
}

void GameplayScreen::update() {
    // The public flags are copied to the buttons every frame. Other code should set the flag,
    // since a value written straight to a button lasts only until the next update.
    setInteractable(helpButton, helpButtonInteractable);
    setInteractable(settingsButton, settingsButtonInteractable);
    setInteractable(coinBalanceButton, coinBalanceButtonInteractable);
    setInteractable(exitZoomZoneButton, exitZoomZoneButtonInteractable);
    SpecialOfferController* offers = SpecialOfferController::instance.get();
    if (!offers) return;
    setTimer(specialOfferButtonCoupon, specialOfferCouponTimerText, *offers, Offer::Coupon);
    setTimer(specialOfferButtonDiscount, specialOfferDiscountTimerText, *offers, Offer::Discount);
    // The plain and Xmas discount buttons are two looks of one offer, so both show the Discount
    // duration.
    setTimer(specialOfferButtonDiscountXmas, specialOfferDiscountXmasTimerText, *offers, Offer::Discount);
    setTimer(specialOfferStarterButton, specialOfferStarterTimerText, *offers, Offer::StarterPack);
    setTimer(specialOfferStandardButton, specialOfferStandardTimerText, *offers, Offer::StandardPack);
    setTimer(specialOfferTempButton, specialOfferTempTimerText, *offers, Offer::TempPack);
}

engine::Routine GameplayScreen::FadeIn() {
    engine::Handle<engine::CanvasGroup> group = canvasGroup;
    co_await engine::CanvasGroup::fade(group, 0, 1, kFadeInSeconds);
}

engine::Routine GameplayScreen::LevelEntry() {
    const bool firstRoomUnfinished = settingsStore().getInt(kDiaryKey, 0) != 1 && startedLevelIndex() == 0;
    // Done before the first wait, so on a fresh load of the unfinished first room the black screen
    // is already on when the loading panel goes away.
    if (LoadingPanel::loadingWasShown && firstRoomUnfinished) {
        if (ComicController* comics = ComicController::instance.get()) setActive(comics->blackScreen, true);
    }
    co_await engine::WaitSeconds{0.2f};
    // Kept in a member because the shared flag is cleared below, while the later block still has
    // to know whether this entry followed a load.
    isNewLoad_ = LoadingPanel::loadingWasShown;
    // Waits for as long as the panel shows, so what follows starts with the room in view.
    co_await engine::WaitWhile{[] { return LoadingPanel::loadingShown; }};
    if (isNewLoad_) raiseOnReactionBus("LEVEL_STARTED_EVENT");
    // Once cleared, an enable without a new load, such as returning from a dialog, skips the
    // story, the offers and the level start events.
    LoadingPanel::loadingWasShown = false;
    if (ReactionController* bus = ReactionController::instance.get()) bus->CalculateAndInvokeTaskChanged("GamePlayEnabled");
    SoundManager* sound = SoundManager::instance.get();
    LevelManager* levels = LevelManager::instance.get();
    if (sound && levels) sound->EnteredLevel(levels->singleLevel);
    co_await engine::WaitSeconds{0.1f};
    if (AdsManager* ads = AdsManager::instance.get()) ads->LoadBanner();
    if (isNewLoad_) {
        // Room A1 does not get the story call here; the other entry steps still run for it.
        const bool roomA1 = levels && levels->singleLevel && levels->singleLevel->room == Constants::Rooms::A1;
        StorySystemController* story = StorySystemController::instance.get();
        if (Constants::storyEnabled && story && !roomA1) story->LevelLoadedShowStory();
        offerOnEntry();
        if (ComicController* comics = ComicController::instance.get()) comics->LevelStarted();
        raiseOnReactionBus("LevelStarted");
        if (UIManager* ui = UIManager::instance.get()) ui->TryToShowBanner();
    }
    // Counts only entries that ran to the end; a routine stopped during one of the waits adds
    // nothing.
    ++levelEntriesFinished_;
}

// Opens at most one offer per entry. The order of the chain is the priority: starter, standard,
// temp, coupon, discount, and once one is chosen the later checks are not called.
void GameplayScreen::offerOnEntry() {
    SpecialOfferController* offers = SpecialOfferController::instance.get();
    if (!offers) return;
    StorySystemController* story = StorySystemController::instance.get();
    const bool storyLevel = story && story->IsStoryLevel(startedLevelIndex());
    // The shop-wide offers wait for a player past the first room's tutorial
    // (a room reached otherwise, as a test's spawn, offers neither).
    const bool shopOffers = !storyLevel && settingsStore().getInt(kDiaryKey, 0) == 1;
    if (offers->ShouldShowSpecialOfferDialogStarter()) {
        openOffer(DialogIDs::SpecialOfferDialog);
    } else if (offers->ShouldShowSpecialOfferDialog()) {
        openOffer(DialogIDs::SpecialOfferDialog_StandardPack);
    } else if (offers->ShouldShowSpecialOfferDialogTempPack()) {
        openOffer(DialogIDs::SpecialOfferDialog_Temp);
    } else if (!offers->specialOfferDiscount.active && shopOffers && offers->ShouldShowSpecialOfferDialogCoupon()) {
        openOffer(DialogIDs::SpecialOfferCouponDialog);
    } else if (!offers->specialOfferCoupon.active && shopOffers && offers->ShouldShowSpecialOfferDialogDiscount()) {
        // The Xmas flag changes only which dialog presents the discount, not whether it is due.
        openOffer(offers->specialOfferDiscount.isXmas ? DialogIDs::SpecialOfferDiscountXmasDialog : DialogIDs::SpecialOfferDiscountDialog);
    }
}

void GameplayScreen::DiaryBtnActive(bool isActive) { setActive(diaryUiBtn, isActive); }

void GameplayScreen::MiniGameOpen(bool keypad) {
    // Remembered so that an enable with skipOnEnable set can enter the same kind again.
    isKeypadNext = keypad;
    miniGameMode = true;
    keypadMode = keypad;
    // A keypad sets the mode flags but leaves the help dialog in its normal state; MiniGameClose
    // skips it in the same way.
    if (keypad) return;
    if (HelpDialog* help = helpDialog.get()) help->MiniGameShown();
}

void GameplayScreen::MiniGameClose(bool keypad) {
    miniGameMode = false;
    keypadMode = false;
    if (keypad) return;
    if (HelpDialog* help = helpDialog.get()) help->MiniGameClosed();
}

// Offer buttons.

engine::GameObject* GameplayScreen::offerButton(OfferButton button) const {
    // The enum values double as indexes into rememberedOffers_ in the hide and show loops, so a
    // new button needs both a case here and a slot in that array.
    switch (button) {
    case OfferButton::Starter: return specialOfferStarterButton.get();
    case OfferButton::Standard: return specialOfferStandardButton.get();
    case OfferButton::Temp: return specialOfferTempButton.get();
    case OfferButton::Coupon: return specialOfferButtonCoupon.get();
    case OfferButton::Discount: return specialOfferButtonDiscount.get();
    case OfferButton::DiscountXmas: return specialOfferButtonDiscountXmas.get();
    }
    return nullptr;
}

void GameplayScreen::setOffer(OfferButton button, bool active, const char* shownKey, const char* activatedKey) {
    engine::SettingsStore& store = settingsStore();
    // The button stays only while the offer was shown fewer times than it was activated. Shown 2
    // and activated 3 keeps it; 3 and 3 removes it. Missing counters read as 0, and 0 < 0 is
    // false, so the button is off.
    const bool keep = active && store.getInt(shownKey, 0) < store.getInt(activatedKey, 0);
    if (engine::GameObject* b = offerButton(button)) b->setActive(keep);
    // One blocker serves all the offer buttons, so it takes the state of the latest call.
    setActive(specialOfferButtonBlocker, keep);
}

void GameplayScreen::ActivateSpecialOfferButtonStarterPack(bool active) {
    setOffer(OfferButton::Starter, active, "totalSpecialOfferDialogsShownStarter", "totalSpecialOffersActivatedStarter");
}

void GameplayScreen::ActivateSpecialOfferButton(bool active) {
    setOffer(OfferButton::Standard, active, "totalSpecialOfferDialogsShown", "totalSpecialOffersActivated");
}

void GameplayScreen::ActivateSpecialOfferButtonTempPack(bool active) {
    setOffer(OfferButton::Temp, active, "totalSpecialOfferDialogsShownTemp", "totalSpecialOffersActivatedTemp");
}

void GameplayScreen::ActivateSpecialOfferButtonCoupon(bool active) {
    setOffer(OfferButton::Coupon, active, "totalSpecialOfferDialogsShownCoupon", "totalSpecialOffersActivatedCoupon");
}

void GameplayScreen::ActivateSpecialOfferButtonDiscount(bool active) {
    SpecialOfferController* offers = SpecialOfferController::instance.get();
    const bool xmas = offers && offers->specialOfferDiscount.isXmas;
    // Both looks of the discount share one pair of counters, so changing the look does not restart
    // the count.
    setOffer(xmas ? OfferButton::DiscountXmas : OfferButton::Discount, active, "totalSpecialOfferDialogsShownDiscount",
             "totalSpecialOffersActivatedDiscount");
}

void GameplayScreen::CheckSpecialOfferButton() {
    SpecialOfferController* offers = SpecialOfferController::instance.get();
    if (!offers) return;
    setActive(specialOfferButtonCoupon, offers->specialOfferCoupon.active);
    // Only the button of the current look is updated; the other keeps the state it had.
    if (offers->specialOfferDiscount.isXmas) {
        setActive(specialOfferButtonDiscountXmas, offers->specialOfferDiscount.active);
    } else {
        setActive(specialOfferButtonDiscount, offers->specialOfferDiscount.active);
    }
    setActive(specialOfferStarterButton, offers->starterPack.active);
    setActive(specialOfferStandardButton, offers->standard_pack.active);
    setActive(specialOfferTempButton, offers->tempPack.active);
}

void GameplayScreen::HideSpecialOfferButtons() {
    // A second hide would find the buttons already off and overwrite the remembered states with
    // false, so nothing would come back afterwards.
    if (buttonsHidden_) return;
    for (std::size_t i = 0; i < rememberedOffers_.size(); ++i) {
        engine::GameObject* b = offerButton(static_cast<OfferButton>(i));
        // A missing button is remembered as off.
        rememberedOffers_[i] = b && b->activeSelf();
        if (b) b->setActive(false);
    }
    buttonsHidden_ = true;
}

void GameplayScreen::ShowSpecialOfferButtons() {
    // Without an earlier hide there are no remembered states to restore, so the buttons are left
    // alone.
    if (!buttonsHidden_) return;
    for (std::size_t i = 0; i < rememberedOffers_.size(); ++i) {
        if (engine::GameObject* b = offerButton(static_cast<OfferButton>(i))) b->setActive(rememberedOffers_[i]);
    }
    buttonsHidden_ = false;
}

// Tutorial switch.

void GameplayScreen::RefreshTutorialButtonState() {
    // The label names what a press will do: while the tutorial is on, the disable text shows, and
    // the other way round.
    setActive(enableTutorialText, !tutorialEnabled);
    setActive(disableTutorialText, tutorialEnabled);
}

void GameplayScreen::ToggleTutorialEnables() {
    tutorialEnabled = !tutorialEnabled;
    RefreshTutorialButtonState();
    HintHandController* hand = HintHandController::instance.get();
    if (tutorialEnabled) {
        // The flag changes before the hint calls in both branches, so hint code that reads it
        // already sees the new mode.
        Constants::tutorialActive = true;
        if (hand) hand->AllowHint();
        if (HintManager* hints = HintManager::instance.get()) hints->HintButtonClicked();
    } else {
        Constants::tutorialActive = false;
        if (hand) hand->StopHint();
    }
}

// Changes only the switch and its label; Constants::tutorialActive and the hints are left as they
// are, unlike in ToggleTutorialEnables.
void GameplayScreen::EnableTutorialBtn() {
    tutorialEnabled = true;
    RefreshTutorialButtonState();
}

// Red-envelope notice: the fade runs on the UI manager so it goes on while
// the HUD is hidden.

void GameplayScreen::ShowRedEnvelopeInfo() { showEnvelope(redEnvelope); }

void GameplayScreen::ShowRedEnvelopeInfoTutorial() { showEnvelope(redEnvelopeAfterTutorial); }

void GameplayScreen::showEnvelope(int textId) {
    // The text is replaced before the fade starts, so the notice does not appear with the previous
    // message.
    if (LocalizeMe* text = redEnvelopeText.get()) {
        text->textId = textId;
        text->RefreshMe();
    }
    UIManager* ui = UIManager::instance.get();
    if (!ui || !redEnvelopeInfoObject.get()) return;
    // A notice still running would write the same alpha as the new one, so it is stopped by name
    // and the latest request wins.
    ui->stopRoutine("RedEnvelopeFade");
    ui->startRoutine(EnvelopeFade(redEnvelopeInfoObject), "RedEnvelopeFade");
}

// The handle is taken by value, so the coroutine keeps its own copy and does not depend on this
// screen's member while it runs on the UI manager.
engine::Routine GameplayScreen::EnvelopeFade(engine::Handle<engine::CanvasGroup> group) {
    if (InputManager* hub = InputManager::instance.get()) hub->DisableInputsForDuration(kEnvelopeInputBlockSeconds);
    // Starts from the present alpha, so a notice cut short at 0.6 rises from 0.6 to 1 without a
    // jump.
    const float from = group.get() ? group->alpha : 0;
    co_await engine::CanvasGroup::fade(group, from, 1, kEnvelopeFadeSeconds);
    co_await engine::WaitSeconds{kEnvelopeHoldSeconds};
    co_await engine::CanvasGroup::fade(group, 1, 0, kEnvelopeFadeSeconds);
}

// Back button in the plain room.

void GameplayScreen::GamePlaySystemBackDown() {
    InputManager* hub = InputManager::instance.get();
    const bool blockerUp = hub && hub->UI_blocker.get() && hub->UI_blocker->activeInHierarchy();
    // Remembers whether the press began in the plain room with no blocker up. The release is
    // judged against this, so a press that began over a dialog does not open the settings once
    // that dialog has closed.
    startedEscapeHere_ = !blockerUp && UIManager::GameplayOnlyActive();
}

void GameplayScreen::GamePlaySystemBack() {
    // TakeBackPress stands last in the condition, so the press is claimed only when the room is
    // really going to use it.
    if (UIManager::GameplayOnlyActive() && startedEscapeHere_ && UIManager::TakeBackPress()) UIManager::Show(DialogIDs::SettingsDialog);
    // Cleared after every release, so the next one needs a press of its own.
    startedEscapeHere_ = false;
}

// Buttons.

void GameplayScreen::SettingsButtonClicked() { UIManager::Show(DialogIDs::SettingsDialog); }

void GameplayScreen::HelpButtonClicked() { UIManager::Show(DialogIDs::HelpDialog); }

void GameplayScreen::DiaryButtonClick() {
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    // OpenDiary returns while any zoom zone is open, so in that case the diary object is handed to
    // CloseAllZoomZones instead.
    if (zones && !zones->zoomZones.empty()) zones->CloseAllZoomZones(diaryTransform.get(), true, true);
    else OpenDiary();
}

void GameplayScreen::OpenDiary() {
    ZoomZoneController* zones = ZoomZoneController::instance.get();
    if (zones && !zones->zoomZones.empty()) return;
    // With a diary object set, the diary opens as a zoom zone, and without a controller nothing
    // happens. The plain diaryView is used only when there is no such object.
    if (ZoomZoneClickObject* diary = diaryTransform.get()) {
        if (zones) zones->FindZoomZoneAndOpen("Diary", diary->gameObject()->transform().position(), true, 0);
        return;
    }
    setActive(diaryView, true);
}

void GameplayScreen::SpecialOfferStarterButtonClicked() {
    // A click from the HUD is marked GamePlay, while offers opened on level entry by openOffer
    // carry LevelDone. The mark is set before the dialog opens.
    if (SpecialOfferController* offers = SpecialOfferController::instance.get()) offers->specialOfferOrigin = SpecialOfferController::SpecialOfferOrigin::GamePlay;
    UIManager::Show(DialogIDs::SpecialOfferDialog);
}

void GameplayScreen::SpecialOfferStandardButtonClicked() {
    if (SpecialOfferController* offers = SpecialOfferController::instance.get()) offers->specialOfferOrigin = SpecialOfferController::SpecialOfferOrigin::GamePlay;
    UIManager::Show(DialogIDs::SpecialOfferDialog_StandardPack);
}

void GameplayScreen::SpecialOfferTempButtonClicked() {
    if (SpecialOfferController* offers = SpecialOfferController::instance.get()) offers->specialOfferOrigin = SpecialOfferController::SpecialOfferOrigin::GamePlay;
    UIManager::Show(DialogIDs::SpecialOfferDialog_Temp);
}

void GameplayScreen::QuenbyHelpHimClicked() {
    if (QuenbyHelpController* quenby = QuenbyHelpController::instance.get()) quenby->BuyQuenbyHelp();
}

void GameplayScreen::VideoWatchedForSkip() {
    if (HintManager* hints = HintManager::instance.get()) hints->SkipMiniGameClicked();
}

void GameplayScreen::ShowStoryInfoForTutorial(bool state) {
    engine::Log::info(kTag, std::string("story info for tutorial: ") + (state ? "on" : "off"));
}

} // namespace game
