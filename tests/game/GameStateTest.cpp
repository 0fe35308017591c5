/*
 * Checks that one reset call restores the game's mutable static state, and that this state stays
 * where the reset can reach it. The first test changes something in each registered owner,
 * compares the names of the changed owners with the names of all of them, then resets and expects
 * none left changed. The second test reads the source text under game/ at run time and lists
 * static variables declared outside the permitted files. Together they catch an owner that is
 * registered but not exercised and a static that has no owner.
 */
#include "engine/services/SettingsStore.h"
#include "game/wheel/WheelStatics.h"
#include "game/startup/save/CloudSavedGames.h"
#include "game/EngineAccess.h"
#include "game/GameState.h"
#include "game/analytics/UserEarningsController.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/reactions/ReactionLog.h"
#include "game/liveops/battlepass/BattlepassLevelDoneDialog.h"
#include "game/liveops/LiveOpsButtonController.h"
#include "game/offers/OffersStatics.h"
#include "game/room/input/InputManager.h"
#include "game/shop/ShopDialogMain.h"
#include "game/testing/TestingStatics.h"
#include "game/ui/book/BookStatics.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/LoadingPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Asks each registered owner whether it still holds its defaults and collects the names of those
// that do not. Names go into a set, so registration order does not matter in a comparison, but two
// owners sharing a name would count as one.
std::set<std::string> ownersNotAtDefault() {
    std::set<std::string> names;
    for (const game::StateOwnerBase* owner : game::stateOwners())
        if (!owner->isDefault()) names.insert(std::string(owner->name()));
    return names;
}

std::set<std::string> allOwners() {
    std::set<std::string> names;
    for (const game::StateOwnerBase* owner : game::stateOwners()) names.insert(std::string(owner->name()));
    return names;
}

} // namespace

TEST(GameState, OneResetPutsEveryOwnedStaticBack) {
    // Statics outlive a single test in the same process, so the test starts from a reset. The
    // ASSERT stops it at once if some owner is already changed, because the comparison further
    // down would then prove nothing.
    game::resetGameState();
    ASSERT_TRUE(ownersNotAtDefault().empty());

    // At least one value of every owner, changed through the names the game uses.
    game::Constants::forceLoadLevel = true;
    game::LevelManager::levelStarted.add([] {});
    game::ReactionLog::Add({});
    game::Constants::zzOpenEvent.add([] {});
    game::InputManager::zoomEnabled = false;
    game::LoadingPanel::loadingShown = false;
    // Each value here has to differ from its default, or the owner still reports itself unchanged.
    // That is why loadingShown is set to false: its default, checked after the reset, is true.
    game::LevelDoneDialog::currentPoints = 7;
    game::Constants::enableItemsLocalization = false;
    game::Constants::oneHintPrice = 1;
    game::Constants::showHintDragIcon = false;
    game::Constants::LiveOpsScore = 9;
    game::BattlepassLevelDoneDialog::levelDoneState = game::LevelDoneState::Skipped;
    game::Constants::storyEnabled = false;
    game::Constants::isTestAds = true;
    game::UserEarningsController::inappPricesDictionary["coins_500"] = {};
    game::Constants::platformType = game::Constants::PlatformType::Steam;
    game::SoundManager::musicOn = false;
    game::settingsStore().setInt("k", 1); // the in-memory store used without an engine
    game::testing::testingStatics.testIds["door"] = {};
    game::bookStatics.skipNextAppOpenOnResume = true;
    game::wheelStatics.videoReadyForSpin = true;
    game::LiveOpsButtonController::buttonState = game::LiveOpsButtonState::OptedIn;
    game::ShopDialogMain shop;
    game::ShopDialogMain::instance = &shop;
    game::offersStatics.newSPOfferVideoLoadedEvent.add([] {});
    game::CloudSavedGames cloud;
    game::CloudSavedGames::instance = &cloud;
    game::Constants::KinoaVideoLoadedEvent();

    // EXPECT rather than ASSERT, so the reset below still runs after a mismatch. A failure prints
    // both sets, and the name found only in the second one is the owner that the list above does
    // not touch.
    EXPECT_EQ(ownersNotAtDefault(), allOwners()) << "every owner is changed above: extend the list for a new owner";

    // Runs while shop and cloud are still alive, so the instance pointers set above are put back
    // before the two local objects go out of scope.
    game::resetGameState();
    EXPECT_TRUE(ownersNotAtDefault().empty());
    // Literal defaults are checked as well, because the line above only repeats what the owners
    // say about themselves. For example, oneHintPrice went from 1 back to 100.
    EXPECT_FALSE(game::Constants::forceLoadLevel);
    EXPECT_TRUE(game::LevelManager::levelStarted.empty());
    EXPECT_TRUE(game::ReactionLog::entries().empty());
    EXPECT_TRUE(game::LoadingPanel::loadingShown);
    EXPECT_EQ(game::Constants::oneHintPrice, 100);
    EXPECT_EQ(game::BattlepassLevelDoneDialog::levelDoneState, game::LevelDoneState::FirstTime);
    EXPECT_FALSE(game::settingsStore().hasKey("k"));
}

// Every mutable static of game/ lives in a statics record, so the reset above
// reaches it. This reads the sources and names any that does not. The
// registration tables are the exception: like the type registry they are
// filled once by registerGameTypes, and a reset must not empty them.
TEST(GameState, NoMutableStaticLivesOutsideAStaticsRecord) {
    const std::set<std::string> registrationTables{"game/economy/GrantHandlers.cpp", "game/economy/EconomyHooks.cpp",
                                                   "game/economy/StoreHooks.cpp",
                                                   "game/analytics/AnalyticsSources.cpp",
                                                   "game/analytics/OfferSignals.cpp"};
    namespace fs = std::filesystem;
    // DESKBOUND_SOURCE_DIR has to expand to a string literal naming the source tree, and that tree
    // must be readable where the test runs.
    const fs::path root = fs::path(DESKBOUND_SOURCE_DIR) / "game";
    // A type: words, `::`, `*` and template arguments, in one or more parts.
    const std::string type = R"((?:[\w:,*]|<[^;=]*>)+(?:\s+(?:[\w:,*]|<[^;=]*>)+)*?)";
    // `static [inline] T name [= ...];` that is neither const nor a reference.
    const std::regex staticVariable(R"(^\s*static\s+(inline\s+)?(?!const\b|constexpr\b|inline\b))" + type +
                                    R"(\s+\w+\s*(=[^=]|;|\{))");
    // A namespace-scope `[inline] T name [= ...];` (unindented, not const).
    const std::regex globalVariable(
        R"(^(inline\s+)?(?!const\b|constexpr\b|using\b|return\b|namespace\b|template\b|class\b|struct\b|enum\b|typedef\b|static\b|extern\b|friend\b))" +
        type + R"(\s+\w+\s*(=[^=]|;|\{[^}]*\};))");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& p = entry.path();
        if (p.extension() != ".h" && p.extension() != ".cpp") continue;
        // Taken relative to the parent of game/ and written with forward slashes, so the result
        // looks like "game/economy/StoreHooks.cpp" on every platform and can match the names in
        // registrationTables.
        const std::string rel = fs::relative(p, root.parent_path()).generic_string();
        // The stem drops the extension, so game/wheel/WheelStatics.h gives "WheelStatics" and is
        // skipped. Naming a file this way is what marks it as a home for statics.
        if (p.stem().string().ends_with("Statics") || rel == "game/GameState.cpp" || registrationTables.count(rel)) continue;
        std::ifstream in(p);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            // `static std::map<int, int> cache;` matches: the angle-bracket part takes the space
            // and comma, `cache` is the name and `;` ends it. A function such as `static int f(int
            // a = 0)` does not, since `(` follows its name.
            if (std::regex_search(line, staticVariable) || std::regex_search(line, globalVariable))
                found.push_back(rel + ":" + std::to_string(n) + ": " + line);
        }
    }
    // All hits go into one message, each with path, line number and text, so a single run shows
    // everything that has to move.
    std::string list;
    for (const std::string& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "mutable statics outside a statics record:" << list;
}
