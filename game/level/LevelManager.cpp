/*
 * Drives a level load from LoadLevel to the started level. ContentRoutine fills the holders and
 * ends in LoadingFinished or FailedToLoad, while the sounds report through their own callbacks.
 * Content, level sounds and interface sounds each set a flag, and whichever comes last calls
 * LevelActuallyFullyLoaded. Each load has a generation number, which its routines compare after
 * every wait so that an older load stops.
 */
#include "game/level/LevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/EngineAccess.h"
#include "game/level/LevelLoadSteps.h"
#include "game/level/LevelOrder.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/reactions/ReactionController.h"
#include "game/liveops/LiveOpsStatics.h"

#include <set>

namespace game {

namespace {

constexpr const char* kTag = "LevelManager";
constexpr const char* kTimerMethod = "TimerTickForTimeOnLevel";
constexpr double kContentCheckSeconds = 0.1;

void crashReportLine(const std::string& line) {
    if (liveOpsStatics.crashlyticsLogEnabled) engine::Log::info("CrashReport", line);
}

} // namespace

LevelManager::LevelManager() { instance = this; }

void LevelManager::awake() { instance = this; }

void LevelManager::onDestroy() {
    // Clears the shared handle only if it still points here, so a manager that registered later
    // stays registered.
    if (instance.get() == this) instance = nullptr;
}

// For level "Room A1" an InteractableAssets holder gives {"InteractableAssets", "Room A1"}, while
// an Environment holder gives the world's name second, so levels of one world share that content.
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
    // Raising the number makes every routine of an earlier load stale; each one ends at its next
    // check.
    const uint64_t generation = ++loadGeneration_;
    cancelInvoke(kTimerMethod);
    crashReportLine("loadLevel_" + singleLevel->levelName);
    // Cleared before the sounds are asked for, so a report that arrives during those calls counts
    // for this load. uiSoundsLoaded keeps its value, as interface sounds load once per run.
    soundsLoaded = false;
    contentLoaded = false;
    fullyLoaded_ = false;
    currentTypeOfLoading = type;
    isCurrentlyLoadingLevel = true;
    LevelLoadSteps::LoadStarting();
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->LoadSoundsForLevel(singleLevel->levelName);
        sounds->LoadMusicForWorld(singleLevel->levelWorld);
    }
    startRoutine(ContentRoutine(generation));
}

engine::Routine LevelManager::ContentRoutine(uint64_t generation) {
    holdersLoaded = 0;
    allLoaded = true;
    engine::Catalogue* content = catalogue();
    // Nothing can be looked up while the catalogue is being read.
    if (content && content->isLoading()) co_await engine::WaitWhile([content] { return content->isLoading(); });
    if (Stale(generation)) co_return;
    // Every holder's content is built in this frame: its files are read at
    // the call, so no holder has anything to wait for.
    for (const engine::Handle<AddressablesHolder>& holder : holders) {
        if (!holder) {
            engine::Log::error(kTag, "a content holder is missing; the level cannot be complete");
            allLoaded = false;
            continue;
        }
        LoadHolder(HolderLabels(*holder), holder);
        // Building content may have started another load, which would have reset the counters used
        // below.
        if (Stale(generation)) co_return;
    }
    if (!allLoaded || testLevelFailedToLoad) {
        co_await FailedToLoad(generation);
        co_return;
    }
    if (holdersLoaded != static_cast<int>(holders.size())) co_return;
    LevelLoadSteps::ContentIn();
    // The set-up waits a frame at least, and for the pack states ContentIn
    // asked for, 0.1 s at most: a load never ends within LoadLevel.
    const double until = engine::Time::time() + kContentCheckSeconds;
    // Running out of time is not a failure: LoadingFinished follows whether or not the pack states
    // have come.
    do {
        co_await engine::NextFrame{};
        if (Stale(generation)) co_return;
    } while (!LevelLoadSteps::ContentChecked() && engine::Time::time() < until);
    LoadingFinished();
}

void LevelManager::LoadHolder(const std::vector<std::string>& labels,
                              const engine::Handle<AddressablesHolder>& holder) {
    // Counts holders handled, not holders that succeeded; allLoaded alone carries failure.
    ++holdersLoaded;
    engine::Catalogue* content = catalogue();
    if (!content) {
        engine::Log::error(kTag, "no content to load the level from");
        allLoaded = false;
        return;
    }
    std::set<std::string> seen;
    for (const engine::ContentLocation& location : content->locateNow(labels, engine::ContentType::Template)) {
        // An address located more than once is built once per holder.
        if (!seen.insert(location.address).second) continue;
        // Read again for each object, since building the previous one may have destroyed the
        // holder.
        AddressablesHolder* target = holder.get();
        if (!target) {
            engine::Log::error(kTag, "the holder for " + labels[0] + " is gone");
            allLoaded = false;
            return;
        }
        std::string error;
        if (!content->instantiateNow(location, target->gameObject(), error)) {
            engine::Log::error(kTag, "content " + location.address + " failed to load: " + error);
            // The loop goes on after a failed object, so a single load logs all the broken content
            // of this holder.
            allLoaded = false;
        }
    }
}

engine::Routine LevelManager::FailedToLoad(uint64_t generation) {
    engine::Log::error(kTag, "level " + (singleLevel ? singleLevel->levelName : std::string("?")) + " failed to load");
    didShowNoInternet = true;
    LevelLoadSteps::LoadFailed();
    LevelConstants::forceLoadLevel = true;
    isCurrentlyLoadingLevel = false; // the load is over, although it failed
    co_await engine::WaitSeconds{2.0f};
    // A new load begun within the two seconds owns the loading panel now, so this one must not
    // hide it.
    if (Stale(generation)) co_return;
    LevelLoadSteps::LoadFailureShown();
}

// The level systems are set up in their fixed order by the steps above the level.
void LevelManager::LoadingFinished() {
    if (!singleLevel) return;
    LevelLoadSteps::SetUpLevel(*this);
    singleLevel->SetAllNotCompleted();
    // Set only after the level systems are ready, so a sound callback during the set-up cannot
    // start the level too early. If both sound sets are in, the level starts on the next line;
    // otherwise the last callback starts it.
    contentLoaded = true;
    if (soundsLoaded && uiSoundsLoaded) LevelActuallyFullyLoaded();
    LevelLoadSteps::LevelSetUp(*this);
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
    // Lets the start run once per load, even if a sound callback is repeated after all three flags
    // are set.
    if (fullyLoaded_ || !singleLevel) return;
    fullyLoaded_ = true;
    if (ReactionController* reactions = ReactionController::instance.get())
        reactions->InvokeReaction("Level Loaded", CompletionType::Normal);
    LevelLoadSteps::ContentReady();
    singleLevel->SetLevelStartTime();
    // Cancelling first leaves one timer running, so the level's time is not counted twice.
    cancelInvoke(kTimerMethod);
    invokeRepeating(kTimerMethod, 1.0f, 1.0f);
    levelStarted.raise();
    // Cleared after levelStarted is raised, so its listeners still see a load in progress.
    isCurrentlyLoadingLevel = false;
    LevelLoadSteps::Started();
    if (LevelOrder* order = LevelOrder::instance.get()) order->LevelLoaded();
    crashReportLine("loadingFinished_" + singleLevel->levelName);
    engine::Log::info(kTag, "level loaded: " + singleLevel->levelName + " at frame " +
                                std::to_string(engine::Time::frameCount()));
}

void LevelManager::DestroyCurrent() {
    // Comes first, while the objects the asset bar may have selected still exist.
    LevelLoadSteps::Unloading();
    engine::Catalogue* content = catalogue();
    for (const engine::Handle<AddressablesHolder>& holder : holders) {
        if (!holder) continue;
        // A local copy of the list, so releasing or destroying a child cannot disturb the loop.
        std::vector<engine::GameObject*> children = holder->gameObject()->children();
        // Collected room objects were moved under the first holder: plain children.
        for (engine::GameObject* child : children) {
            // Objects the catalogue built go back to it; whatever it does not know or does not
            // release is destroyed directly.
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

} // namespace game
