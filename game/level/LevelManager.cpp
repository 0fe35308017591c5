#include "game/level/LevelManager.h"
#include "game/level/progress/CurrentLevelProgress.h"
#include "game/level/progress/LevelProgressController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/World.h"
#include "game/EngineAccess.h"
#include "game/ads/AdsManager.h"
#include "game/economy/EconomyManager.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/level/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/story/StorySystemController.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/rules/SingleLevelController.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/room/InteractionController.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/LiveOpsController.h"
#include "game/startup/AssetManagementPlayDeliveryController.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

#include <set>

namespace game {

namespace {

constexpr const char* kTag = "LevelManager";
constexpr const char* kTimerMethod = "TimerTickForTimeOnLevel";

void crashReportLine(const std::string& line) {
    if (FirebaseCustomController::crashlyticsLogEnabled) engine::Log::info("CrashReport", line);
}

} // namespace

LevelManager::LevelManager() { instance = this; }

void LevelManager::awake() { instance = this; }

void LevelManager::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

std::vector<std::string> LevelManager::HolderLabels(const AddressablesHolder& holder) const {
    std::string second;
    if (singleLevel)
        second = holder.type == AddressablesHolder::AddressableType::Environment ? singleLevel->WorldName()
                                                                                   : singleLevel->levelName;
    return {engine::enumName(holder.type), second};
}

void LevelManager::LoadLevel(TypeOfLoading type) {
    if (!singleLevel) {
        engine::Log::error(kTag, "no level to load");
        return;
    }
    const uint64_t generation = ++loadGeneration_;
    cancelInvoke(kTimerMethod);
    crashReportLine("loadLevel_" + singleLevel->levelName);
    soundsLoaded = false;
    contentLoaded = false;
    fullyLoaded_ = false;
    currentTypeOfLoading = type;
    isCurrentlyLoadingLevel = true;
    if (InteractionController* interaction = InteractionController::instance.get()) interaction->Setup();
    SetHudButtons(false, false);
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->LoadSoundsForLevel(singleLevel->levelName);
        sounds->LoadMusicForWorld(singleLevel->levelWorld);
    }
    startRoutine(ContentRoutine(generation));
}

engine::Routine LevelManager::ContentRoutine(uint64_t generation) {
    holdersLoaded = 0;
    allLoaded = true;
    for (const engine::Handle<AddressablesHolder>& holder : holders) {
        if (!holder) {
            engine::Log::error(kTag, "a content holder is missing; the level cannot be complete");
            allLoaded = false;
            continue;
        }
        co_await HolderRoutine(HolderLabels(*holder), holder, generation);
        if (Stale(generation)) co_return;
    }
    if (!allLoaded || testLevelFailedToLoad) {
        co_await FailedToLoad(generation);
        co_return;
    }
    if (holdersLoaded != static_cast<int>(holders.size())) co_return;
    if (AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get())
        packs->CheckLevelDownloadState();
    co_await engine::WaitSeconds{0.1f};
    if (Stale(generation)) co_return;
    LoadingFinished();
}

engine::Routine LevelManager::HolderRoutine(std::vector<std::string> labels,
                                            engine::Handle<AddressablesHolder> holder, uint64_t generation) {
    engine::Catalogue* content = catalogue();
    if (!content) {
        engine::Log::error(kTag, "no content to load the level from");
        allLoaded = false;
        ++holdersLoaded;
        co_return;
    }
    auto lookup = content->locate(labels, engine::ContentType::Template);
    co_await lookup;
    if (Stale(generation)) co_return;
    if (!lookup.succeeded()) {
        engine::Log::error(kTag, "content look-up failed for " + labels[0] + ", " + labels[1] + ": " + lookup.error());
        allLoaded = false;
    } else {
        std::set<std::string> seen;
        for (const engine::ContentLocation& location : *lookup.result()) {
            if (!seen.insert(location.address).second) continue;
            AddressablesHolder* target = holder.get();
            if (!target) {
                engine::Log::error(kTag, "the holder for " + labels[0] + " is gone");
                allLoaded = false;
                break;
            }
            auto made = content->instantiate(location, target->gameObject());
            co_await made;
            if (Stale(generation)) {
                if (made.succeeded()) content->releaseInstance(*made.result());
                co_return;
            }
            if (!made.succeeded()) {
                engine::Log::error(kTag, "content " + location.address + " failed to load: " + made.error());
                allLoaded = false;
            }
        }
    }
    ++holdersLoaded;
}

engine::Routine LevelManager::FailedToLoad(uint64_t generation) {
    engine::Log::error(kTag, "level " + (singleLevel ? singleLevel->levelName : std::string("?")) + " failed to load");
    didShowNoInternet = true;
    UIManager::Close(DialogIDs::AdditionalContentConnectToInternetDialog);
    UIManager::Close(DialogIDs::AdditionalContentMobileDataDialog);
    UIManager::Close(DialogIDs::AdditionalContentWifiDialog);
    UIManager::Close(DialogIDs::AdditionalContentClearSpaceDialog);
    if (AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get())
        packs->NoInternetOnLevelLoadShown();
    UIManager::Close(DialogIDs::GamePlayMenu);
    UIManager::Show(DialogIDs::MainMenu);
    UIManager::Show(DialogIDs::LevelFailedToLoadNewDialog);
    Constants::forceLoadLevel = true;
    isCurrentlyLoadingLevel = false; // the load is over, although it failed
    co_await engine::WaitSeconds{2.0f};
    if (Stale(generation)) co_return;
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->HideLoading();
}

// The level systems in their set-up order; one missing from the scene is
// passed over.
void LevelManager::LoadingFinished() {
    if (!singleLevel) return;
    if (AssetManagementPlayDeliveryController* packs = AssetManagementPlayDeliveryController::instance.get())
        packs->StopCheckingOnRepeat();
    if (didShowNoInternet) {
        didShowNoInternet = false;
        UIManager::Close(DialogIDs::NoInternetLevelDialog);
    }
    if (ReactionController* reactions = ReactionController::instance.get()) reactions->FindInInteractables();
    if (ZoomZoneController* zones = ZoomZoneController::instance.get()) zones->Setup();
    if (CameraMoveController* camera = CameraMoveController::instance.get()) camera->Setup();
    levelInfoText = singleLevel->levelName;
    if (SingleLevelController* rules = SingleLevelController::instance.get()) rules->level = singleLevel;
    SingleLevelController::staticLevel = singleLevel;
    singleLevel->FixAquariumTasks();
    singleLevel->RestoreAuthoredTaskValues();
    if (HintManager* hints = HintManager::instance.get()) hints->Setup();
    if (HintHandController* hand = HintHandController::instance.get()) hand->Setup();
    if (SingleLevelController* rules = SingleLevelController::instance.get()) rules->Setup();
    if (InteractionController* interaction = InteractionController::instance.get())
        interaction->SetupInteractableCollections();
    if (StorySystemController* story = StorySystemController::instance.get(); story && Constants::storyEnabled)
        story->LevelLoaded(singleLevel->room);
    if (LevelProgressController* steps = LevelProgressController::instance.get()) steps->Setup(singleLevel);
    if (CurrentLevelProgress* bar = CurrentLevelProgress::instance.get()) bar->SetProgress(0, true);
    singleLevel->SetAllNotCompleted();
    contentLoaded = true;
    if (soundsLoaded && uiSoundsLoaded) LevelActuallyFullyLoaded();
    if (LiveOpsController* liveOps = LiveOpsController::instance.get()) liveOps->StartLiveOpsOnLevelStart();
}

void LevelManager::SoundsForLevelLoaded() {
    soundsLoaded = true;
    if (contentLoaded && uiSoundsLoaded) LevelActuallyFullyLoaded();
}

void LevelManager::UISoundsLoaded() {
    uiSoundsLoaded = true;
    if (contentLoaded && soundsLoaded) LevelActuallyFullyLoaded();
}

void LevelManager::LevelActuallyFullyLoaded() {
    if (fullyLoaded_ || !singleLevel) return;
    fullyLoaded_ = true;
    if (ReactionController* reactions = ReactionController::instance.get())
        reactions->InvokeReaction("Level Loaded", CompletionType::Normal);
    if (AssetBar* bar = AssetBar::instance.get()) bar->Setup();
    if (EconomyManager* economy = EconomyManager::instance.get()) economy->Setup();
    singleLevel->SetLevelStartTime();
    cancelInvoke(kTimerMethod);
    invokeRepeating(kTimerMethod, 1.0f, 1.0f);
    levelStarted.raise();
    isCurrentlyLoadingLevel = false;
    SetHudButtons(true, true);
    if (LoadingPanel* panel = LoadingPanel::instance.get()) panel->HideLoading();
    if (LevelOrder* order = LevelOrder::instance.get()) order->LevelLoaded();
    crashReportLine("loadingFinished_" + singleLevel->levelName);
    engine::Log::info(kTag, "level loaded: " + singleLevel->levelName);
}

void LevelManager::SetHudButtons(bool accept, bool withExitZoomZone) {
    GameplayScreen* hud = GameplayScreen::instance.get();
    if (!hud) return;
    if (withExitZoomZone) hud->exitZoomZoneButtonInteractable = accept;
    hud->helpButtonInteractable = accept;
    hud->settingsButtonInteractable = accept;
    hud->coinBalanceButtonInteractable = accept;
}

void LevelManager::DestroyCurrent() {
    if (AssetBar* bar = AssetBar::instance.get()) bar->Deselect(false, false);
    engine::Catalogue* content = catalogue();
    for (const engine::Handle<AddressablesHolder>& holder : holders) {
        if (!holder) continue;
        std::vector<engine::GameObject*> children = holder->gameObject()->children();
        // Collected room objects were moved under the first holder: plain children.
        for (engine::GameObject* child : children) {
            if (content && content->isInstance(child) && content->releaseInstance(child)) continue;
            child->world().destroy(child);
        }
    }
}

void LevelManager::TimerTickForTimeOnLevel() {
    if (singleLevel) singleLevel->TimerTick();
}

void LevelManager::ResetLevelTasks() {
    if (singleLevel) singleLevel->SetAllNotCompleted();
}

void LevelManager::LoadAds() {
    if (AdsManager* ads = AdsManager::instance.get()) ads->InitializeAds();
}

} // namespace game
