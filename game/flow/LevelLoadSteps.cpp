/*
 * Carries out the separate stages of bringing a level in, from locking the HUD to releasing it,
 * and prepares the level systems in between. Each stage looks up the controllers it needs through
 * their instance handles and passes over absent ones. SetUpLevel hands the manager's level to the
 * rules, hints, interaction and progress; LevelSetUp and ContentReady start what builds on them. A
 * failed load goes through LoadFailed and LoadFailureShown instead. The class holds no state here,
 * so the caller decides the order of the stages.
 */
#include "game/level/LevelLoadSteps.h"

#include "game/Constants.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/LevelManager.h"
#include "game/level/progress/CurrentLevelProgress.h"
#include "game/level/progress/LevelProgressController.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/economy/EconomyManager.h"
#include "game/liveops/LiveOpsController.h"
#include "game/room/InteractionController.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/story/StorySystemController.h"
#include "game/ui/BlurRenderer.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/MouseHoverController.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// The exit-zoom button is touched only on request: LoadStarting leaves it as it was, while Started
// enables it with the other three.
void setHudButtons(bool accept, bool withExitZoomZone) {
    GameplayScreen* hud = GameplayScreen::instance.get();
    if (!hud) return;
    if (withExitZoomZone) hud->exitZoomZoneButtonInteractable = accept;
    hud->helpButtonInteractable = accept;
    hud->settingsButtonInteractable = accept;
    hud->coinBalanceButtonInteractable = accept;
}

void hideLoadingPanel() {
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->HideLoading();
}

} // namespace

void LevelLoadSteps::LoadStarting() {
    if (InteractionController* interaction = InteractionController::instance.get()) interaction->Setup();
    setHudButtons(false, false);
}

void LevelLoadSteps::ContentIn() {
    if (AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get())
        packs->CheckLevelDownloadState();
}

// A scene without the pack controller counts as checked, so a caller waiting for true isn't held
// up by its absence.
bool LevelLoadSteps::ContentChecked() {
    const AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get();
    return !packs || !packs->waitingForStates;
}

// Content dialogs and the gameplay menu are closed before the main menu and the failure dialog are
// shown. The loading panel is left alone here; LoadFailureShown hides it.
void LevelLoadSteps::LoadFailed() {
    UIManager::Close(DialogIDs::AdditionalContentConnectToInternetDialog);
    UIManager::Close(DialogIDs::AdditionalContentMobileDataDialog);
    UIManager::Close(DialogIDs::AdditionalContentWifiDialog);
    UIManager::Close(DialogIDs::AdditionalContentClearSpaceDialog);
    if (AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get())
        packs->NoInternetOnLevelLoadShown();
    UIManager::Close(DialogIDs::GamePlayMenu);
    UIManager::Show(DialogIDs::MainMenu);
    UIManager::Show(DialogIDs::LevelFailedToLoadNewDialog);
}

void LevelLoadSteps::LoadFailureShown() { hideLoadingPanel(); }

// One level system missing from the scene is passed over.
void LevelLoadSteps::SetUpLevel(LevelManager& manager) {
    // A reference to the manager's own pointer, not a second owner. It must be set before this
    // call, since level is dereferenced below without a check.
    const std::shared_ptr<SingleLevel>& level = manager.singleLevel;
    if (AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get())
        packs->StopCheckingOnRepeat();
    // Clearing the flag makes the close happen once for each time the dialog was marked as shown.
    if (manager.didShowNoInternet) {
        manager.didShowNoInternet = false;
        UIManager::Close(DialogIDs::NoInternetLevelDialog);
    }
    if (ReactionController* reactions = ReactionController::instance.get()) reactions->FindInInteractables();
    if (ZoomZoneController* zones = ZoomZoneController::instance.get()) zones->Setup();
    manager.levelInfoText = level->levelName;
    // The rules controller gets its level here, but its Setup() runs only further down, after the
    // task values are restored and the hint systems are set up.
    if (SingleLevelController* rules = SingleLevelController::instance.get()) rules->level = level;
    // Set even when the scene has no rules controller, so code reading the static level doesn't
    // depend on one.
    SingleLevelController::staticLevel = level;
    // Both calls change the level itself, so they come before the rules and the progress
    // controller are set up with it.
    level->FixAquariumTasks();
    level->RestoreAuthoredTaskValues();
    if (HintManager* hints = HintManager::instance.get()) hints->Setup();
    if (HintHandController* hand = HintHandController::instance.get()) hand->Setup();
    if (SingleLevelController* rules = SingleLevelController::instance.get()) rules->Setup();
    if (InteractionController* interaction = InteractionController::instance.get()) {
        interaction->SetupInteractableCollections();
        // Hover handling is attached to the interaction controller's own object, and therefore
        // only when that controller exists.
        MouseHoverController::AttachToUsable(*interaction->gameObject());
    }
    if (LevelProgressController* steps = LevelProgressController::instance.get()) steps->Setup(level);
    // Puts the progress display back to 0, so the previous level's progress doesn't carry over.
    if (CurrentLevelProgress* bar = CurrentLevelProgress::instance.get()) bar->SetProgress(0, true);
}

// The story comes last, after the progress is reset: a story that opens
// at once sees the level as it starts.
void LevelLoadSteps::LevelSetUp(LevelManager& manager) {
    if (BlurRenderer* blur = BlurRenderer::instance.get()) blur->GetTextureForBlue();
    if (LiveOpsController* liveOps = LiveOpsController::instance.get()) liveOps->StartLiveOpsOnLevelStart();
    // The story needs both its controller and the storyEnabled switch; with either missing the
    // level starts without it. The level's room is what it is told, so singleLevel must still be
    // set.
    if (StorySystemController* story = StorySystemController::instance.get(); story && Constants::storyEnabled)
        story->LevelLoaded(manager.singleLevel->room);
}

// The camera takes input again only once the level is whole.
void LevelLoadSteps::ContentReady() {
    if (AssetBar* bar = AssetBar::instance.get()) bar->Setup();
    if (CameraMoveController* camera = CameraMoveController::instance.get()) camera->Setup();
    if (EconomyManager* economy = EconomyManager::instance.get()) economy->Setup();
}

// Counterpart of LoadStarting: input on the HUD is given back first, then the loading panel goes.
void LevelLoadSteps::Started() {
    setHudButtons(true, true);
    hideLoadingPanel();
}

void LevelLoadSteps::Unloading() {
    // Drops the asset bar's selection so that it doesn't outlast the level being unloaded.
    if (AssetBar* bar = AssetBar::instance.get()) bar->Deselect(false, false);
}

} // namespace game
