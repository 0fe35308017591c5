/*
 * Runs the dialog bus of the UI: Show and Close raise events on the registered instance, and its
 * own listeners keep openedDialogs, from which the banner's visibility follows. Waking sets the
 * session's user flags and leads either into the intro or to a delayed ShowMainDialog. During the
 * intro, update watches the level load and FirstEntry then opens the tutorial; afterwards update
 * refits the panels when the screen changes. The gameplay and book blockers each have a list of
 * dialog ids that hold them up.
 */
#include "game/ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/World.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "platform/Services.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ads/AdsManager.h"
#include "game/level/LevelManager.h"
#include "game/level/audio/SoundManager.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/startup/GameServicesController.h"
#include "game/ui/LoadingPanel.h"
#include "game/story/dialogue/DodCatStoryDialog.h"
#include "game/story/onboarding/OnboardingStart.h"

#include <algorithm>

namespace game {

void UIManager::awake() {
    // A second manager destroys itself before it subscribes, so the first keeps the instance and
    // no event is handled twice.
    if (instance && instance.get() != this) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    registered_ = true;
    showDialog.add(this, &UIManager::DialogShown);
    closeDialog.add(this, &UIManager::DialogClosed);

    FixCanvases();
    engine::Engine* e = engine::Engine::current();
    engine::SettingsStore* store = e ? &e->settings() : nullptr;
    // An install that has started before keeps "introShown" from that start.
    const bool startedBefore = store && store->hasKey("introShown");
    // startedBefore has to be read before this write, or a first start would look like a later
    // one.
    if (store) store->setString("introShown", "introShown");
    canCheckUpdate_ = true;
    if (testIntro) {
        firstTimeUser_ = true;
        if (store) store->setString("BattlePassChecked", "aaa");
        Constants::newBattlePassUser = true;
    } else {
        // Only an install that was played before it knew of the battle pass
        // (started before, never checked) is an old battle-pass user; a
        // fresh install is a new one and is checked from now on. Marking
        // every unchecked install old would make every real install old.
        if (store && !store->hasKey("BattlePassChecked")) {
            if (startedBefore) {
                store->setString("OldUserBeforeBattlePass", "aaa");
                Constants::newBattlePassUser = false;
            } else {
                store->setString("BattlePassChecked", "aaa");
                Constants::newBattlePassUser = true;
            }
        }
        // The stored mark outlasts the start that wrote it, so later starts take the flag from
        // here.
        if (store && store->hasKey("OldUserBeforeBattlePass")) Constants::newBattlePassUser = false;
        invoke("ShowMainDialog", 0.02f);
    }
    if (store && store->hasKey("battlePassBought")) Constants::battlePassBought = true;
}

void UIManager::start() {
    if (GameServicesController* services = GameServicesController::instance.get()) services->Initialize();
}

// A 2048 by 1536 screen gives 0.75, height over width. Above the threshold the canvases get the
// halfway match value, otherwise the full one; a zero width counts as no tablet instead of being
// divided by.
void UIManager::FixCanvases() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const bool tablet = w > 0 && static_cast<float>(h) / static_cast<float>(w) > Constants::aspectForIPads;
    for (const auto& s : canvasesToFix)
        if (engine::CanvasScaler* scaler = s.get()) scaler->matchWidthOrHeight = tablet ? 0.5f : 1.0f;
}

// Works in two phases: it first waits to see a level load begin, then waits for that load to end.
// Without the first phase, the frames before loading starts would look like a finished load and
// open the tutorial too early.
void UIManager::waitForIntro() {
    if (!firstTimeUser_) return;
    if (!didActuallyStartLoading_) {
        didActuallyStartLoading_ = LevelManager::isCurrentlyLoadingLevel;
        return;
    }
    if (LevelManager::isCurrentlyLoadingLevel || !canCheckUpdate_) return;
    invoke("FirstEntry", 0.02f);
    // Cleared at once, so FirstEntry is scheduled a single time and update goes on to its screen
    // checks.
    firstTimeUser_ = false;
}

void UIManager::FirstEntry() {
    if (LevelOrder* order = LevelOrder::instance.get()) order->ActiveLevelStarted();
    // Set before the event is raised, so that its listeners can already read it.
    DodCatStoryDialog::isTutorial = true;
    showDialog.raise(DialogIDs::TutorialDialog);
    LevelManager* levels = LevelManager::instance.get();
    if (SoundManager* sounds = SoundManager::instance.get(); sounds && levels) sounds->EnteredLevel(levels->singleLevel);
    invoke("HideIntro", 0.2f);
}

void UIManager::HideIntro() {
    if (engine::GameObject* o = introObject.get()) o->setActive(false);
    if (engine::GameObject* o = IntroCanvas.get()) o->setActive(false);
}

void UIManager::CloseIntro() {
    UnblockGameplay(DialogIDs::IntroDummyDialog);
    FirstEntry();
    // Drops a delayed call that is still pending, which would otherwise run FirstEntry again.
    cancelInvoke("CloseIntro");
}

void UIManager::ShowMainDialog() {
    LevelOrder* order = LevelOrder::instance.get();
    if (!order) return; // no level flow in this scene
    if (!order->LevelsReady()) {
        // Tries again with no delay until the levels are ready, since the started level's index is
        // used below.
        invoke("ShowMainDialog", 0.0f);
        return;
    }
    order->ActiveLevelStarted();
    LoadingPanel::loadingWasShown = true;
    engine::Engine* e = engine::Engine::current();
    // The presence of this key marks the first room as finished; once the progress reset deletes
    // it, level 0 counts as the first room again.
    const bool finishedFirstRoom = e && e->settings().hasKey("isDiaryButtonActive");
    const bool firstRoom = !finishedFirstRoom && order->startedLevelIndex == 0;
    // When Begin returns true the onboarding takes over and no menu is shown here; otherwise the
    // first room opens with the HUD.
    if (firstRoom && OnboardingStart::Begin(onBoardingOverlay.get())) return;
    Show(firstRoom ? DialogIDs::GamePlayMenu : DialogIDs::MainMenu);
}

// Insets are in units of a screen 2688 wide. A 1344 wide screen has scale 0.5, so a safe area at x
// 40 with width 1264 gives left 40 / 0.5 = 80 and right 40 / 0.5 + 20 = 100.
UIManager::NotchInsets UIManager::notchInsets(int screenWidth, int screenHeight, engine::Rect safeArea,
                                               int sdkVersion) {
    const float scale = static_cast<float>(screenWidth) / 2688.0f;
    if (scale <= 0 || screenHeight <= 0) return {};
    if (safeArea.width != static_cast<float>(screenWidth)) {
        const float left = safeArea.x / scale;
        const float right = (static_cast<float>(screenWidth) - safeArea.x - safeArea.width) / scale + 20;
        return {left, right, true};
    }
    // Reached when the safe area spans the full width. The ratio must exceed 2, so 2160 by 1080
    // gets no inset while 2280 by 1080 does.
    if (sdkVersion <= 27 && static_cast<float>(screenWidth) / static_cast<float>(screenHeight) > 2) return {112, 112, true};
    return {};
}

namespace {

// Offsets of the lower-left and upper-right corners from the anchors.
void setOffsets(engine::RectTransform* rect, engine::Vec2 min, engine::Vec2 max) {
    if (!rect) return;
    // With min x 80, max x -100 and pivot 0.5, the width delta is -180 and the position 80 - 90 =
    // -10, so the panel narrows by a different amount on each side.
    rect->sizeDelta = {max.x - min.x, max.y - min.y};
    rect->anchoredPosition = {min.x + rect->sizeDelta.x * rect->pivot.x, min.y + rect->sizeDelta.y * rect->pivot.y};
}

} // namespace

void UIManager::FixNotches() {
    const platform::DeviceServices& device = *platform::services().device;
    // Other platforms get a number above 27, which keeps the fixed insets away from them.
    const int sdk = device.platformKind() == platform::PlatformKind::Mobile ? device.osVersion() : 1000;
    const NotchInsets insets = notchInsets(engine::Screen::width(), engine::Screen::height(), engine::Screen::safeArea(), sdk);
    if (!insets.apply) return;
    for (auto* panel : {middlePanel.get(), mainPanelAssetBar.get(), middlePanelBlock.get()})
        setOffsets(panel, {insets.left, 0}, {-insets.right, 0});
    // The signs are reversed, so this panel grows outwards by the insets instead of shrinking.
    setOffsets(playModePanel.get(), {-insets.left, 0}, {insets.right, 0});
}

void UIManager::update() {
    waitForIntro();
    if (firstTimeUser_) return;
    bool changed = false;
    if (platform::services().device->platformKind() == platform::PlatformKind::Mobile &&
        engine::Screen::orientation() != lastScreen.orientation) {
        lastScreen.orientation = engine::Screen::orientation();
        changed = true;
    }
    if (engine::Screen::safeArea() != lastScreen.safeArea) {
        lastScreen.safeArea = engine::Screen::safeArea();
        changed = true;
    }
    if (engine::Screen::width() != lastScreen.width || engine::Screen::height() != lastScreen.height) {
        lastScreen.width = engine::Screen::width();
        lastScreen.height = engine::Screen::height();
        changed = true;
    }
    // One refit covers all the changes of a frame; the new values are already stored, so an
    // unchanged next frame does nothing.
    if (changed) FixNotches();
}

void UIManager::BlockGameplay(DialogIDs id) {
    // An id is listed once however often it blocks, so a single unblock releases it.
    if (std::find(blockGameplayDialogs.begin(), blockGameplayDialogs.end(), id) == blockGameplayDialogs.end())
        blockGameplayDialogs.push_back(id);
    if (engine::GameObject* b = gameplayBlocker.get()) b->setActive(true);
}

void UIManager::UnblockGameplay(DialogIDs id) {
    if (auto it = std::find(blockGameplayDialogs.begin(), blockGameplayDialogs.end(), id); it != blockGameplayDialogs.end())
        blockGameplayDialogs.erase(it);
    // With two dialogs blocking, releasing one leaves the blocker up until the other is released
    // too.
    if (blockGameplayDialogs.empty())
        if (engine::GameObject* b = gameplayBlocker.get()) b->setActive(false);
}

// Hides the blocker without touching the list, so ids still listed count again in later calls by
// id.
void UIManager::UnblockGameplay() {
    if (engine::GameObject* b = gameplayBlocker.get()) b->setActive(false);
}

void UIManager::BlockBook(DialogIDs id) {
    if (std::find(blockBookDialogs.begin(), blockBookDialogs.end(), id) == blockBookDialogs.end())
        blockBookDialogs.push_back(id);
    if (engine::GameObject* b = bookBlocker.get()) b->setActive(true);
}

// Follows the same scheme as the gameplay blocker on a list of its own, so neither blocker affects
// the other.
void UIManager::UnblockBook(DialogIDs id) {
    if (auto it = std::find(blockBookDialogs.begin(), blockBookDialogs.end(), id); it != blockBookDialogs.end())
        blockBookDialogs.erase(it);
    if (blockBookDialogs.empty())
        if (engine::GameObject* b = bookBlocker.get()) b->setActive(false);
}

void UIManager::onDestroy() {
    // A duplicate never sets registered_, so its destruction leaves the first manager in place.
    if (registered_ && instance.get() == this) instance = nullptr;
}

void UIManager::Show(DialogIDs id) {
    if (UIManager* ui = instance.get()) ui->showDialog.raise(id);
}

void UIManager::Close(DialogIDs id) {
    if (UIManager* ui = instance.get()) ui->closeDialog.raise(id);
}

void UIManager::DialogShown(DialogIDs id) {
    engine::Log::info("UIManager", "DialogShown: " + engine::enumName(id));
    lastOpenedDialog = id;
    // Listing an id once keeps a repeated show from breaking the checks for a dialog being the
    // only one open.
    if (!IsThisDialogActive(id)) openedDialogs.push_back(id);
    if (IsGameplayOnlyActive()) invoke("ShowBannerWithDelay", 1.0f);
    else if (id != DialogIDs::SettingsDialog) ForceHideBanner();
}

void UIManager::DialogClosed(DialogIDs id) {
    engine::Log::info("UIManager", "DialogClosed: " + engine::enumName(id));
    lastClosedDialog = id;
    std::erase(openedDialogs, id);
    if (!IsGameplayOnlyActive()) {
        ForceHideBanner();
        return;
    }
    // After one of these closes onto plain gameplay, no banner call is scheduled; other dialogs
    // bring the banner back after 1 s.
    const bool keepsBanner = id == DialogIDs::SettingsDialog || id == DialogIDs::CoinsShopDialog ||
                             id == DialogIDs::HintsShopDialog || id == DialogIDs::SkipsShopDialog;
    if (!keepsBanner) invoke("ShowBannerWithDelay", 1.0f);
}

void UIManager::ShowBannerWithDelay() {
    if (AdsManager* ads = AdsManager::instance.get()) ads->ShowBannerGameScreen();
}

void UIManager::TryToShowBanner() {
    if (IsGameplayOnlyActive()) ShowBannerWithDelay();
}

void UIManager::ForceHideBanner() {
    if (AdsManager* ads = AdsManager::instance.get()) ads->HideBannerGameScreen();
}

// Call this before the shop dialog is raised: its DialogShown overwrites lastOpenedDialog, and
// CloseShop would then reopen the shop instead of the dialog beneath it.
void UIManager::ShopIsOpening(ButtonAction::ShopOpenedFrom from) {
    tempLastDialog = lastOpenedDialog;
    shopOpenedFrom = from;
}

void UIManager::CloseShop() {
    // Closes all four without asking which is open; DialogClosed erases nothing for an id that is
    // not listed.
    for (DialogIDs id : {DialogIDs::MainShopDialog, DialogIDs::SkipsShopDialog, DialogIDs::HintsShopDialog,
                         DialogIDs::CoinsShopDialog})
        closeDialog.raise(id);
    switch (shopOpenedFrom) {
    case ButtonAction::ShopOpenedFrom::MainMenu: showDialog.raise(DialogIDs::MainMenu); break;
    case ButtonAction::ShopOpenedFrom::GamePlay: showDialog.raise(DialogIDs::GamePlayMenu); break;
    case ButtonAction::ShopOpenedFrom::LastOpenedDialog: showDialog.raise(tempLastDialog); break;
    }
}

// The first caller in a frame gets true and later ones in that frame get false, so handlers that
// ask here cannot both act on one press.
bool UIManager::TakeBackPress() {
    const int64_t frame = engine::Time::frameCount();
    if (backPressFrame == frame) return false;
    backPressFrame = frame;
    return true;
}

bool UIManager::IsThisDialogActive(DialogIDs id) const {
    return std::find(openedDialogs.begin(), openedDialogs.end(), id) != openedDialogs.end();
}

bool UIManager::IsThisDialogOnlyActive(DialogIDs id) const {
    // The size test comes first because front() must not be called on an empty list.
    return openedDialogs.size() == 1 && openedDialogs.front() == id;
}

bool UIManager::GameplayOnlyActive() {
    UIManager* ui = instance.get();
    return ui && ui->IsGameplayOnlyActive();
}

} // namespace game
