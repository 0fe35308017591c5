#pragma once
// The level runtime subsystem's process-wide values: every mutable static of its classes
// is a field here, which the classes name through static references (`Class::name`), and
// its switches in `Constants` (through LevelConstants). Main thread only; resetGameState
// puts each back to the value written here.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/util/Random.h"
#include "game/GameState.h"
#include "game/level/reactions/ReactionLogEntry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class CurrentLevelProgress;
class LevelManager;
class LevelProgressController;
class LevelOrder;
class MiniGameInputController;
class MinigameController;
class MultipleScenesController;
class ReactionController;
class SingleLevel;
class SingleLevelController;
class SoundManager;

enum class LevelOrderType { None = 0, US_Order = 1, Default_Order = 2 };

struct LevelStatics {
    std::string defaultLevelOrderVersion = "DefaultLevelOrder";
    std::string defaultLevelBlackList = "DefaultLevelBlackList";
    std::string levelOrderFetchedVersion = "LevelOrderFetched";
    std::string LevelsOrderRemoteKey = "level_order_v3";
    std::string LevelsBlackListRemoteKey = "LevelsBlackListRemoteKey";
    LevelOrderType levelOrderType = LevelOrderType::Default_Order;
    bool forceLoadLevel = false;
    bool level_restarted = false;
    bool needToUpdate = false;
    bool gameUpdateAvailable = false;
    bool tutorialActive = false;
    bool onBoardingActive = false;
    bool easyModeOn = false;
    bool loadingActive = false;
    engine::Handle<SoundManager> soundManager;
    engine::Handle<LevelManager> levelManager;
    engine::Event<> levelStarted; // a level has fully loaded
    engine::Event<> levelFinished; // raised by the level flow at a finish
    bool isCurrentlyLoadingLevel = false;
    engine::Handle<SingleLevelController> singleLevelController;
    std::shared_ptr<SingleLevel> staticLevel;
    bool autoCollect = false;
    bool isCurrentConditionNonFlow = false;
    engine::Handle<ReactionController> reactionController;
    engine::Handle<LevelOrder> levelOrder;
    bool allLevelsFinished = false;
    engine::Handle<MinigameController> minigameController;
    engine::Event<MiniGameInputController*> registerHook;
    engine::Event<MiniGameInputController*> unregisterHook;
    std::vector<ReactionLogEntry> reactionLog; // ReactionLog::entries
    std::optional<engine::Random> random; // seeded from the clock at first use
    bool miniGameWithoutHubLogged = false;
    engine::Handle<CurrentLevelProgress> currentLevelProgress;
    engine::Handle<LevelProgressController> levelProgressController;
    engine::Handle<MultipleScenesController> multipleScenesController;

    bool operator==(const LevelStatics&) const = default;
};

inline StateOwner<LevelStatics> levelStatics{"level"};

// The level runtime's random source, seeded from the clock at first use.
inline engine::Random& levelRandom() {
    if (!levelStatics.random) levelStatics.random = engine::Random::fromTime();
    return *levelStatics.random;
}

// The level runtime switches under the names `Constants` gives them
// (Constants derives from this).
struct LevelConstants {
    using LevelOrderType = game::LevelOrderType;
    static inline std::string& defaultLevelOrderVersion = levelStatics.defaultLevelOrderVersion;
    static inline std::string& defaultLevelBlackList = levelStatics.defaultLevelBlackList;
    static inline std::string& levelOrderFetchedVersion = levelStatics.levelOrderFetchedVersion;
    static inline std::string& LevelsOrderRemoteKey = levelStatics.LevelsOrderRemoteKey;
    static inline std::string& LevelsBlackListRemoteKey = levelStatics.LevelsBlackListRemoteKey;
    static inline LevelOrderType& levelOrderType = levelStatics.levelOrderType;
    static inline bool& forceLoadLevel = levelStatics.forceLoadLevel;
    static inline bool& level_restarted = levelStatics.level_restarted;
    static inline bool& needToUpdate = levelStatics.needToUpdate;
    static inline bool& gameUpdateAvailable = levelStatics.gameUpdateAvailable;
    static inline bool& tutorialActive = levelStatics.tutorialActive;
    static inline bool& onBoardingActive = levelStatics.onBoardingActive;
    static inline bool& easyModeOn = levelStatics.easyModeOn;
    static inline bool& loadingActive = levelStatics.loadingActive;
};

} // namespace game
