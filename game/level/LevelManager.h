#pragma once
// Brings one level into the running scene and takes it out again. LoadLevel
// builds the level's content by label into the holders, in holder order and
// all in one frame once the catalogue is read (labels: the holder kind's name, then
// the level name, or the world name for Environment), asks the sound manager
// for the level's sounds and the world's music, and sets the level systems
// up in a fixed order once the content is in. The level is fully loaded when
// content, level sounds and interface sounds are all in, in any order: then
// "Level Loaded" is raised, the time-on-level counter starts, levelStarted
// fires (once per load) and the loading panel hides. A look-up or an object
// that fails takes the failure path: the main menu with the level-failed
// dialog, and Constants::forceLoadLevel asks for a fresh load at its next play.
// What a load asks of the subsystems above the level goes through
// LevelLoadSteps.
//
// A new LoadLevel supersedes a load still running; what the old one still
// creates is released. Main thread only.

#include "game/level/LevelStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/util/EnumNames.h"
#include "game/level/AddressablesHolder.h"
#include "game/level/SingleLevel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class LevelManager : public engine::Behaviour {
public:
    // Why the level was loaded; loading is the same for all four.
    enum class TypeOfLoading { Entry = 0, FromScene = 1, LevelFinished = 2, ChooseLevel = 3 };

    static inline engine::Handle<LevelManager>& instance = levelStatics.levelManager;
    // Exist from program start, so any component may subscribe at any time.
    static inline engine::Event<>& levelStarted = levelStatics.levelStarted;  // a level has fully loaded
    static inline engine::Event<>& levelFinished = levelStatics.levelFinished; // raised by the level flow at a finish
    static inline bool& isCurrentlyLoadingLevel = levelStatics.isCurrentlyLoadingLevel;

    LevelManager();

    // --- editor data -----------------------------------------------------------
    std::vector<engine::Handle<AddressablesHolder>> holders; // in loading order
    bool testLevelHitTheWall = false;
    bool testLevelFailedToLoad = false; // every load takes the failure path

    // --- state -----------------------------------------------------------------------
    std::shared_ptr<SingleLevel> singleLevel; // set by the level list before each load
    std::string levelInfoText;                // the loaded level's name
    int holdersLoaded = 0;
    bool allLoaded = true;
    bool didShowNoInternet = false;
    TypeOfLoading currentTypeOfLoading = TypeOfLoading::Entry;
    bool soundsLoaded = false;
    bool contentLoaded = false;
    bool uiSoundsLoaded = false; // once per run

    void awake() override;
    void onDestroy() override;

    void LoadLevel(TypeOfLoading type);
    // Releases and destroys the content of every holder (at the end of the frame).
    void DestroyCurrent();
    void SoundsForLevelLoaded();
    void UISoundsLoaded();
    void TimerTickForTimeOnLevel(); // repeating call by name, once a second
    TypeOfLoading GetCurrentTypeOfLoading() const { return currentTypeOfLoading; }
    void ResetLevelTasks();

    // The two content labels of a holder for the level being loaded.
    std::vector<std::string> HolderLabels(const AddressablesHolder& holder) const;

private:
    engine::Routine ContentRoutine(uint64_t generation);
    // Builds the holder's content at once; a failure clears allLoaded.
    void LoadHolder(const std::vector<std::string>& labels, const engine::Handle<AddressablesHolder>& holder);
    engine::Routine FailedToLoad(uint64_t generation);
    void LoadingFinished();
    void LevelActuallyFullyLoaded();
    bool Stale(uint64_t generation) const { return generation != loadGeneration_; }

    uint64_t loadGeneration_ = 0;
    bool fullyLoaded_ = false;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::LevelManager::TypeOfLoading, Entry, FromScene, LevelFinished, ChooseLevel);
