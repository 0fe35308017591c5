/*
 * Fills the type registry by calling the engine's registration and then each subsystem's, and
 * finally checks that the types fit together. Loading data by type name depends on this having run
 * first.
 */
#include "game/GameTypes.h"

#include "engine/EngineTypes.h"
#include "engine/log/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/AdsTypes.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/hints/HintTypes.h"
#include "game/wheel/WheelTypes.h"
#include "game/level/LevelTypes.h"
#include "game/liveops/LiveOpsTypes.h"
#include "game/localization/LocalizationTypes.h"
#include "game/offers/packs/OfferPacksTypes.h"
#include "game/offers/OffersTypes.h"
#include "game/puzzles/PuzzleTypes.h"
#include "game/room/RoomTypes.h"
#include "game/shop/ShopTypes.h"
#include "game/startup/StartupTypes.h"
#include "game/story/StoryTypes.h"
#include "game/testing/TestingTypes.h"
#include "game/testing/server/ServerTypes.h"
#include "game/ui/UiShellTypes.h"
#include "game/liveops/battlepass/BattlePassTypes.h"

#include <string>
#include <vector>

namespace game {

bool registerGameTypes() {
    engine::registerEngineTypes();
    // One call per subsystem folder; the order does not matter.
    registerLevelTypes();
    registerRoomTypes();
    registerPuzzleTypes();
    registerUiShellTypes();
    registerLocalizationTypes();
    registerEconomyTypes();
    registerHintTypes();
    registerWheelTypes();
    registerLiveOpsTypes();
    registerOffersTypes();
    registerStoryTypes();
    registerAdsTypes();
    registerAnalyticsTypes();
    registerStartupTypes();
    registerTestingTypes();
    registerTestServerTypes();
    registerOfferPacksTypes();
    registerShopTypes();

    registerBattlePassTypes();

    // Checked only after the last registration, because a type may be registered before its base
    // in another subsystem. A check between the calls would report bases that are still to come,
    // so a new subsystem's call belongs above this line.
    std::vector<std::string> problems = engine::TypeRegistry::instance().unresolvedBases();
    // A missing base does not stop start-up: each one is logged and the registrations stay in
    // place, so the return value is the caller's only signal.
    for (const std::string& p : problems) engine::Log::error("GameTypes", "type registered without its base: " + p);
    return problems.empty();
}

} // namespace game
