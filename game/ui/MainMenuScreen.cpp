/*
 * Drives the main menu from engine callbacks, button clicks and the events of other controllers.
 * It keeps little state of its own: whether an offer shows is read again from
 * SpecialOfferController on each refresh, and the level number from LevelOrder. Listeners are
 * added in start and taken off in onDestroy, with listening_ linking the two. A play press passes
 * two gates, then hands over to a delayed call that swaps the dialogs. Other controllers are
 * looked up through their instance handles at each use and skipped when absent.
 */
#include "game/ui/MainMenuScreen.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/EventLoggingController.h"
#include "game/hints/HintHandController.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/level/audio/SoundManager.h"
#include "game/liveops/SpecialOfferController.h"
#include "game/offers/NewSpecialOfferTrigger.h"
#include "game/room/input/InputManager.h"
#include "game/startup/AskDownloadDialog.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/NumberedLabel.h"
#include "game/ui/UIManager.h"
#include "game/ui/book/BookInterfaceController.h"
#include "game/startup/notifications/NotificationsManager.h"
#include "platform/Services.h"

namespace game {

namespace {
using Type = SpecialOfferController::SpecialOfferType;

// An empty handle is skipped, so a widget that isn't assigned needs no check at the call sites.
void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}
// Reads the object's own flag, not its parents'; an empty handle counts as hidden.
bool isShown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o && o->activeSelf();
}
void setText(const engine::Handle<engine::UiText>& text, const std::string& value) {
    if (engine::UiText* t = text.get()) t->text = value;
}
// Plays `state` from its start on the first layer that has it.
void playFromStart(engine::Animator* animator, const std::string& state) {
    if (!animator) return;
    for (int layer = 0; layer < animator->layerCount(); ++layer)
        if (animator->hasState(layer, state)) {
            // Returning after the first match keeps a state of the same name on a later layer from
            // being started too.
            animator->play(state, layer, 0);
            return;
        }
}
} // namespace

void MainMenuScreen::awake() {
    instance = this;
    engine::SettingsStore& store = settingsStore();
    // Written only when the key is missing, so a 1 stored by an earlier play press survives the
    // next launch.
    if (!store.hasKey(kFirstPlayKey)) store.setInt(kFirstPlayKey, 0);
    if (engine::Button* play = playButton.get()) {
        // The order of these two matters: PlayButtonClick may return early at a gate, and the
        // level order's start has been called by then.
        play->onClick.add(this, &MainMenuScreen::ActiveLevelStarted);
        play->onClick.add(this, &MainMenuScreen::PlayButtonClick);
    }
}

void MainMenuScreen::onDestroy() {
    // listening_ is false if start never ran, and then there is nothing to remove. The handle is
    // tested as well, because the input manager may be gone before the menu is.
    if (InputManager* input = InputManager::instance.get(); input && listening_) {
        input->systemBackButton.remove(this, &MainMenuScreen::BackButton);
        input->systemBackDownButton.remove(this, &MainMenuScreen::BackDownButton);
    }
    if (SpecialOfferController* offers = SpecialOfferController::instance.get(); offers && listening_) {
        offers->specOfferCouponExpiredEvent.remove(this, &MainMenuScreen::CheckSpecialOfferButton);
        offers->specOfferDiscountExpiredEvent.remove(this, &MainMenuScreen::CheckSpecialOfferButton);
    }
}

void MainMenuScreen::start() {
    callPause_ = true;
    // Set before the listeners are added; onDestroy removes them only when this is true.
    listening_ = true;
    if (InputManager* input = InputManager::instance.get()) {
        input->systemBackButton.add(this, &MainMenuScreen::BackButton);
        input->systemBackDownButton.add(this, &MainMenuScreen::BackDownButton);
    }
    if (EventLoggingController* log = EventLoggingController::instance.get()) log->LogFtuEvent("ftu1_002_homescreen_imp");
    RefreshLevelName();
    if (AdsManager* ads = AdsManager::instance.get()) ads->InitializeAds();
    if (SpecialOfferController* offers = SpecialOfferController::instance.get()) {
        // Both expiry events share one handler, which reads all the offer flags again and so
        // needn't know which offer ran out.
        offers->specOfferCouponExpiredEvent.add(this, &MainMenuScreen::CheckSpecialOfferButton);
        offers->specOfferDiscountExpiredEvent.add(this, &MainMenuScreen::CheckSpecialOfferButton);
    }
}

void MainMenuScreen::onApplicationPause(bool paused) {
    // Only the return to the app matters here; going into the background does nothing.
    if (paused) return;
    if (NotificationsManager* notifications = NotificationsManager::instance.get()) notifications->CheckRewardedNotification();
}

void MainMenuScreen::onEnable() {
    setShown(battlePassButton, Constants::battlePassEnabled);
    CheckSpecialOffer();
    if (NewSpecialOfferTrigger* offers = NewSpecialOfferTrigger::instance.get()) offers->EnableOfferDisplay();
    FirstPlayHelp();
    FadeInLevels();
    RefreshLevelName();
    playButtonHintAllowed_ = true;
    if (NotificationsManager* notifications = NotificationsManager::instance.get()) notifications->CheckRewardedNotification();
    // Later enables, such as coming back from a level, skip the menu's start sound call, since
    // firstEnable_ is never set again.
    if (firstEnable_) {
        if (SoundManager* sounds = SoundManager::instance.get()) sounds->MainMenuStarted();
        firstEnable_ = false;
    }
    // Sets the coupon and discount widgets as well as the packs, so the menu opens with the
    // current flags even if an offer ended while it was disabled.
    CheckSpecialOfferButton();
    setShown(evidenceButton, Constants::storyEnabled);
    AskDownloadDialog::MainMenuEnabled();
}

void MainMenuScreen::onDisable() {
    if (NewSpecialOfferTrigger* offers = NewSpecialOfferTrigger::instance.get()) offers->DisableOfferDisplay();
    AskDownloadDialog::MainMenuDisabled();
    // Forgets a back press that began before the menu was hidden, so that a release after it
    // returns can't open the quit dialog.
    startedBack_ = false;
    // Lifts the two blocks that PlayButtonClick put up; left on, they would still be there when
    // the menu is next enabled.
    setShown(sideMenuBlockCollider, false);
    setShown(mainMenuBlock, false);
    DisablePlayButtonHint();
}

void MainMenuScreen::FirstPlayHelp() {
    const UIManager* ui = UIManager::instance.get();
    // A missing key reads as 0 and counts as not yet played; only a stored 1 ends the help. All
    // the conditions must hold at this one moment, because the hand isn't checked again until the
    // next enable. Without a UIManager it stays hidden.
    const bool show = settingsStore().getInt(kFirstPlayKey, 0) != 1 && playButtonHintAllowed_ &&
                      !LoadingPanel::loadingShown && ui && ui->IsMainMenuOnlyActive();
    setShown(hintHandPlayButton, show);
}

// Writes texts only. Which widgets are visible is decided in CheckSpecialOfferButton and
// CheckSpecialOffer, so a flag that changes between their calls doesn't move a widget here.
void MainMenuScreen::update() {
    SpecialOfferController* offers = SpecialOfferController::instance.get();
    if (!offers) return;
    auto countdown = [&](const engine::Handle<engine::GameObject>& widget, bool offerActive, Type type,
                         const engine::Handle<engine::UiText>& text) {
        // A hidden widget costs no duration lookup, and a visible one whose offer has ended keeps
        // its last text.
        if (isShown(widget) && offerActive) setText(text, offers->GetDurationOfSpecialOffer(type));
    };
    const auto& discount = offers->specialOfferDiscount;
    // A discountPercent of 30 gives "-30%".
    const std::string percent = "-" + std::to_string(discount.discountPercent) + "%";
    // The coupon passes true because its widget's visibility already follows the coupon's active
    // flag.
    countdown(specialOfferTimer, true, Type::Coupon, specialOfferTimerText);
    // There is one discount but two widgets for it: isXmas picks which of them gets the countdown,
    // and both ask for the same Discount duration.
    countdown(specialOfferDiscountButton, discount.active && !discount.isXmas, Type::Discount, specialOfferDiscountTimerText);
    countdown(specialOfferDiscountXmasButton, discount.active && discount.isXmas, Type::Discount,
              specialOfferDiscountXmasTimerText);
    if (isShown(specialOfferDiscountButton)) setText(specialOfferDiscountPercentText, percent);
    if (isShown(specialOfferDiscountXmasButton)) setText(specialOfferDiscountXmasPercentText, percent);
    countdown(specialOfferStarterPack, offers->starterPack.active, Type::StarterPack, specialOfferStarterPackText);
    countdown(specialOfferStandardPack, offers->standard_pack.active, Type::StandardPack, specialOfferStandardPackText);
    countdown(specialOfferTempPack, offers->tempPack.active, Type::TempPack, specialOfferTempPackText);
}

void MainMenuScreen::RefreshLevelName() {
    LevelOrder* order = LevelOrder::instance.get();
    // The index counts from 0 and the label from 1, so index 4 shows as 5. Without a level order
    // the index is taken as 0 and the label shows 1.
    const std::string number = std::to_string((order ? order->activeLevelIndex : 0) + 1);
    selectedLevelText = NumberedLabel::replaceMarks(levelText, number);
    NumberedLabel::show(levelLabel.get(), levelText, number);
}

void MainMenuScreen::RefreshLevelNameLoad() { RefreshLevelName(); }

void MainMenuScreen::CheckSpecialOffer() {
    // The whole list is hidden first and the packs are set afterwards; in the other order, a pack
    // widget that is also in the list would end up hidden.
    for (const auto& button : specialOfferButtons) setShown(button, false);
    const SpecialOfferController* offers = SpecialOfferController::instance.get();
    setShown(specialOfferStarterPack, offers && offers->starterPack.active);
    setShown(specialOfferStandardPack, offers && offers->standard_pack.active);
    setShown(specialOfferTempPack, offers && offers->tempPack.active);
}

// The packs, the coupon and the discount: a run restored after the menu showed shows too.
void MainMenuScreen::RefreshSpecialOffer() { CheckSpecialOfferButton(); }

// Can be called at any time and repeatedly, since it derives each state from the flags alone.
// Without an offer controller all the flags read as false and the widgets are hidden. With the
// discount active and isXmas set, only the seasonal button of the two shows.
void MainMenuScreen::CheckSpecialOfferButton() {
    const SpecialOfferController* offers = SpecialOfferController::instance.get();
    const bool coupon = offers && offers->specialOfferCoupon.active;
    const bool discount = offers && offers->specialOfferDiscount.active;
    const bool xmas = offers && offers->specialOfferDiscount.isXmas;
    setShown(specialOfferTimer, coupon);
    setShown(specialOfferDiscountButton, discount && !xmas);
    setShown(specialOfferDiscountXmasButton, discount && xmas);
    CheckSpecialOffer();
}

void MainMenuScreen::ActiveLevelStarted() {
    if (LevelOrder* order = LevelOrder::instance.get()) order->ActiveLevelStarted();
}

void MainMenuScreen::PlayButtonClick() {
    engine::SettingsStore& store = settingsStore();
    // Both parts are needed to stop play: the update flag and a stored value of exactly 1. A
    // missing setting reads as 0 and lets play go on.
    if (Constants::needToUpdate && store.getInt("isDiaryButtonActive", 0) == 1) return;
    AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get();
    // This gate comes before anything is changed, so a player held here keeps an unblocked menu
    // and an unchanged first-play setting.
    if (packs && packs->DidHitTheWall()) {
        packs->LevelsLoadedWallHit("main_screen");
        return;
    }
    // The blocks cover the 0.2 s until the dialogs swap, when a second press could start the step
    // again. onDisable takes them away.
    setShown(mainMenuBlock, true);
    setShown(sideMenuBlockCollider, true);
    // From now on FirstPlayHelp keeps the pointing hand hidden, on later launches too.
    store.setInt(kFirstPlayKey, 1);
    setShown(gameplayHelpButton, true);
    setShown(gameplaySettingsButton, true);
    // The method is found by its name, so renaming ActivateDialogsOnPlay means changing this
    // string as well.
    invoke("ActivateDialogsOnPlay", 0.2f);
}

void MainMenuScreen::ActivateDialogsOnPlay() {
    UIManager::Close(DialogIDs::MainMenu);
    UIManager::Show(DialogIDs::GamePlayMenu);
}

// The list is the levels page of the menu's book: the menu stays open.
void MainMenuScreen::ChooseLevelButtonClicked() { UIManager::Show(DialogIDs::ChooseLevel); }

void MainMenuScreen::OpenMainSettings() { UIManager::Show(DialogIDs::MainSettings); }

void MainMenuScreen::MoreGames() {
    // An unset link ends in a log warning, and the link service isn't called.
    if (moreGamesUrl.empty()) {
        engine::Log::warning("MainMenuScreen", "no more-games link is set");
        return;
    }
    platform::services().links->openLink(moreGamesUrl, platform::CallOrigin::UserAction);
}

void MainMenuScreen::ArchiveClick() {
    if (EventLoggingController* log = EventLoggingController::instance.get()) log->LogEventEvidenceBtnCl("home");
}

void MainMenuScreen::DisablePlayButtonHint() {
    // Clearing the flag keeps FirstPlayHelp from showing the hand; StopHint deals with the hint
    // controller's own one.
    playButtonHintAllowed_ = false;
    if (HintHandController* hand = HintHandController::instance.get()) hand->StopHint();
}

// With withCamera, the main camera's mask becomes nothingMask, by default 0, which selects no
// layers, so only other cameras draw the scene. Call HidePreview with the same argument:
// ShowPreview(true) followed by HidePreview(false) leaves the main camera drawing nothing.
void MainMenuScreen::ShowPreview(bool withCamera) {
    setShown(previewCamera, true);
    if (engine::Camera* camera = mainCamera.get(); camera && withCamera) camera->cullingMask = nothingMask;
}

void MainMenuScreen::HidePreview(bool withCamera) {
    setShown(previewCamera, false);
    // Sets the fixed everythingMask rather than the mask from before the preview, so a narrower
    // mask set elsewhere is not brought back.
    if (engine::Camera* camera = mainCamera.get(); camera && withCamera) camera->cullingMask = everythingMask;
}

void MainMenuScreen::FadeInLevels() { playFromStart(levelSectionAnimator.get(), "Entry"); }

void MainMenuScreen::FadeOutLevels() { playFromStart(levelSectionAnimator.get(), "Exit"); }

void MainMenuScreen::BackDownButton() {
    const UIManager* ui = UIManager::instance.get();
    // Remembers that the press began with the menu alone. BackButton needs this so that a press
    // which closed a dialog doesn't also act on the menu when released.
    if (ui && ui->IsMainMenuOnlyActive()) startedBack_ = true;
}

void MainMenuScreen::BackButton() {
    const UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->IsMainMenuActive()) return;
    // The menu must be alone at the release as well as at the press.
    if (ui->IsMainMenuOnlyActive() && startedBack_) {
        const engine::Animator* levels = levelSectionAnimator.get();
        BookInterfaceController* book = BookInterfaceController::instance.get();
        // The cases are tried in order, and one release performs one of them: the settings page
        // goes first, even if the levels section is showing too.
        if (book && book->currentPage == BookInterfaceController::PageId::SETTINGS) {
            book->ShowPage(static_cast<int>(BookInterfaceController::PageId::MAIN)); // the settings page goes back
        } else if (levels && levels->gameObject()->activeInHierarchy()) {
            // Presses the section's own back button, so leaving by key runs the same listeners as
            // leaving by click.
            if (engine::Button* back = backLevelsButton.get()) back->press();
        } else {
            UIManager::Show(DialogIDs::QuitGameDialog);
        }
    }
    // Each release uses up its press, so the next one needs a new BackDownButton.
    startedBack_ = false;
}

} // namespace game
