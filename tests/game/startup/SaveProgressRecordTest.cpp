// The progress record gathered from a running game and put back into one:
// level states by name, the reordered list and its active index, the
// tutorial, switches, inventory (ad removal and a bought pass never lost),
// battle-pass keys and story JSON; the restart of the active level, or the
// main menu and download wall first when its pack is missing; bytes that
// are not a record change nothing; the save-time text.
#include "SaveFixture.h"

#include "engine/log/Log.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/LevelsOrderList.h"
#include "game/startup/save/ProgressRecordWriter.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/LoadingPanel.h"

namespace {

using game::AndroidCloudSaveLoad;
using game::DialogIDs;
using game::ProgressRecord;
using level_test::makeLevels;
using level_test::namesOf;
using Names = std::vector<std::string>;
using Texts = std::vector<ProgressRecord::Text>;

// The tests move a progress record both ways: gathered from the store, the economy and the level
// order, and put back into them by LoadFromSave or from bytes through the controller. A test calls
// build first, because the level states and the active index live in the LevelOrder it creates.
// Results are read from the ordered levels, from the keys in the store and from static flags. A
// load may also schedule the start of the active level, which is seen as a pending invoke.
class SaveProgressRecordTest : public save_test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // The event is static, so the counter can be attached before build creates a LevelManager.
        game::LevelManager::levelStarted.add([this] { ++levelsStarted; });
    }
    // Room "A1" becomes the level "Room A1". A fresh list has its first level Active and the
    // others Locked, which the tests rely on for levels a record doesn't name.
    void build(const Names& rooms) {
        manager = add<game::LevelManager>("LevelManager");
        order = add<game::LevelOrder>("LevelOrder");
        order->levelManager = manager;
        order->SetDefaultLevels(makeLevels(rooms));
        frames(1);
    }
    // Follows the current order of the list, so comparing it checks states and order together.
    Names states() const {
        Names out;
        for (const auto& level : order->finalLevels) out.push_back(level->GetLevelStateDirectly());
        return out;
    }
    // Names and states are parallel lists matched by index. The other fields are fixed, and the
    // 250 coins differ from the balances the tests set.
    static ProgressRecord record(const Names& names, const Names& states) {
        ProgressRecord r;
        r.currentLevel = std::string();
        r.levelsName = Texts(names.begin(), names.end());
        r.levelsState = Texts(states.begin(), states.end());
        r.levelNumber = static_cast<std::int32_t>(names.size());
        r.currentLanguage = "English";
        r.inventoryJson = R"({"coinsBalance":250,"hintsBalance":3,"skipsBalance":1,"adsAreRemoved":false})";
        // The lists are present but empty, which is not the same as absent; one test resets a list
        // to get the absent case.
        r.battlePassVipCollected = std::vector<std::int32_t>{};
        r.battlePassFreeCollected = std::vector<std::int32_t>{};
        r.battlePassDoubleFreeCollected = std::vector<std::int32_t>{};
        return r;
    }

    game::LevelManager* manager = nullptr;
    game::LevelOrder* order = nullptr;
    int levelsStarted = 0;
};

// In the first row A3 and A4 are done, A2 is active and A1 locked, giving A3, A4, A2, A1 with
// index 2. In the second the active A3 leads, the finals A1 and A4 follow and the locked A2 ends
// the list. In the last, Z9 is unknown, "Finished" is no state and A1 is unnamed: A1 keeps its
// Active from the fresh list and precedes A4, and A2 stays Locked.
TEST_F(SaveProgressRecordTest, LevelStatesByNameReorderTheListAndSetTheActiveIndex) {
    struct Case {
        const char* what;
        Names recordNames, recordStates;
        Names order, states; // after the load
        // The position of the first Active level after regrouping, or 0 when there is none.
        int activeIndex;
        // The record doesn't set its tutorial field. The rows expect the tutorial done where a
        // level on the device ends up Completed; the Completed of the unknown Z9 doesn't count.
        bool tutorialDone;
    } cases[] = {
        {"done, active, locked regrouped",
         {"Room A1", "Room A2", "Room A3", "Room A4"},
         {"Locked", "Active", "Completed", "Skipped"},
         {"Room A3", "Room A4", "Room A2", "Room A1"},
         {"Completed", "Skipped", "Active", "Locked"},
         2,
         true},
        {"finals after the active level, each group in its order",
         {"Room A1", "Room A2", "Room A3", "Room A4"},
         {"FinalSkipped", "Locked", "Active", "FinalFinished"},
         {"Room A3", "Room A1", "Room A4", "Room A2"},
         {"Active", "FinalSkipped", "FinalFinished", "Locked"},
         0,
         false},
        {"nothing playable: index 0",
         {"Room A1", "Room A2", "Room A3", "Room A4"},
         {"Completed", "Completed", "Locked", "Locked"},
         {"Room A1", "Room A2", "Room A3", "Room A4"},
         {"Completed", "Completed", "Locked", "Locked"},
         0,
         true},
        {"unknown names and states ignored, unnamed levels kept",
         {"Room Z9", "Room A2", "Room A4"},
         {"Completed", "Finished", "Active"},
         {"Room A1", "Room A4", "Room A2", "Room A3"},
         {"Active", "Active", "Locked", "Locked"},
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row needs a fresh game: static state, engine and data folder are dropped, then
        // SetUp and build set the fixture's pointers again. Without this the order and states
        // stored by one row would be the start of the next.
        game::resetGameState();
        engine.reset();
        std::filesystem::remove_all(dataDir());
        SetUp();
        build({"A1", "A2", "A3", "A4"});
        engine::LogCapture log;
        saves->LoadFromSave(record(c.recordNames, c.recordStates));
        EXPECT_EQ(namesOf(order->finalLevels), c.order);
        EXPECT_EQ(states(), c.states);
        EXPECT_EQ(order->activeLevelIndex, c.activeIndex);
        EXPECT_EQ(store().hasKey("TutorialCompleted"), c.tutorialDone);
        EXPECT_EQ(store().getInt("isDiaryButtonActive", 0), c.tutorialDone ? 1 : 0);
        const auto stored = game::LevelsOrderList::Parse(store().getString("DefaultLevelOrder"));
        ASSERT_TRUE(stored);
        // The loaded order is stored under its own version name, with the regrouped names.
        EXPECT_EQ(stored->lvlOrderVersion, "cloud_save");
        EXPECT_EQ(stored->levelNames, c.order);
        EXPECT_EQ(store().getString(order->finalLevels[0]->LevelStateKey()), c.states[0]) << "states are stored";
        EXPECT_TRUE(game::LoadingPanel::loadingFromCloudSave);
    }
}

// Gathers a record, changes the device as another one might have, and loads the record back. Most
// values must return to the record's, but ad removal gained in between must survive.
TEST_F(SaveProgressRecordTest, AGatheredRecordPutBackRestoresSwitchesInventoryBattlePassAndStory) {
    build({"A1", "A2", "A3"});
    store().setString("TutorialCompleted", "aaa");
    store().setString("CurrentLanguage", "German");
    // A switch is read by its key being there: SoundOn gathers as true, the deleted MusicOn as
    // false.
    store().setString("SoundOn", "sss");
    store().deleteKey("MusicOn");
    store().setString("storyDialogsDisabled", "aaa");
    store().setString("battlePassBought", "aaa");
    // The number at the end of a reward key is the index that goes into the list, so Free 0 and 2
    // gather as {0, 2}.
    store().setString("BattlePassVipCollected1", "aaa");
    store().setString("BattlePassFreeCollected0", "aaa");
    store().setString("BattlePassFreeCollected2", "aaa");
    store().setString("StoryAssetsCollected", R"({"collected":[3]})");
    economy->coins = 77;
    economy->inventory.adsAreRemoved = false;
    order->finalLevels[0]->SetLevelState(game::SingleLevel::LevelState::Completed);
    order->finalLevels[1]->SetLevelState(game::SingleLevel::LevelState::Active);
    // Gathered as the text "1" in currentLevel, while levelNumber is the count of levels, 3.
    order->activeLevelIndex = 1;

    const ProgressRecord r = saves->PrepareToSave();
    // The gathered record is returned and also kept on the component.
    EXPECT_EQ(saves->googleCloudPrefs, r);
    EXPECT_TRUE(r.tutorialCompleted);
    EXPECT_EQ(r.currentLanguage, "German");
    EXPECT_TRUE(r.soundOn);
    EXPECT_FALSE(r.musicOn);
    EXPECT_TRUE(r.storyDisabled);
    EXPECT_EQ(r.currentLevel, "1");
    EXPECT_EQ(r.levelsName, (Texts{"Room A1", "Room A2", "Room A3"}));
    EXPECT_EQ(r.levelsState, (Texts{"Completed", "Active", "Locked"}));
    EXPECT_EQ(r.levelNumber, 3);
    EXPECT_TRUE(r.battlePassBought);
    EXPECT_EQ(r.battlePassVipCollected, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(r.battlePassFreeCollected, (std::vector<std::int32_t>{0, 2}));
    // No key gives an empty list, not an absent one.
    EXPECT_EQ(r.battlePassDoubleFreeCollected, std::vector<std::int32_t>{});
    EXPECT_EQ(r.storyCollectedAssetsJson, R"({"collected":[3]})");
    EXPECT_NE(r.inventoryJson.value_or("").find("\"coinsBalance\":77"), std::string::npos);
    // Taken before the device state changes below, so the bytes hold the 77 coins and the
    // unremoved ads.
    const std::string bytes = controller->GetCustomSaveData();

    // Another device's state: changed switches, its own rewards, ads removed.
    store().setString("MusicOn", "sss");
    store().deleteKey("storyDialogsDisabled");
    store().setString("BattlePassDoubleFreeCollected1", "aaa");
    store().deleteKey("BattlePassVipCollected1");
    store().setString("StoryAssetsCollected", "{}");
    economy->coins = 5;
    economy->inventory.adsAreRemoved = true;

    ASSERT_TRUE(controller->SetCustomSaveFromBytes(bytes));
    EXPECT_EQ(store().getString("CurrentLanguage"), "German");
    EXPECT_EQ(store().getString("SoundOn"), "sss");
    // Off is restored by deleting the key that was set in between.
    EXPECT_FALSE(store().hasKey("MusicOn"));
    // The text differs from the "aaa" it was gathered from; the switch is carried by the key being
    // present.
    EXPECT_EQ(store().getString("storyDialogsDisabled"), "sss");
    EXPECT_FALSE(game::Constants::storyDialogsEnabled);
    EXPECT_EQ(economy->coins, 77);
    EXPECT_TRUE(economy->inventory.adsAreRemoved) << "ad removal is never lost by a load";
    // The kept ad removal must also reach the stored inventory, not just the one in memory.
    EXPECT_NE(store().getString("LocalUserInventory").find("\"adsAreRemoved\":true"), std::string::npos);
    EXPECT_TRUE(store().hasKey("BattlePassVipCollected1"));
    EXPECT_FALSE(store().hasKey("BattlePassDoubleFreeCollected1")) << "this device's rewards are rewritten";
    EXPECT_EQ(store().getString("BattlePassFreeCollected2"), "aaa");
    EXPECT_EQ(store().getString("StoryAssetsCollected"), R"({"collected":[3]})");
    EXPECT_TRUE(game::Constants::battlePassBought);

    // A record without a bought pass keeps the device's; absent lists and story are skipped.
    ProgressRecord plain = record({"Room A1"}, {"Completed"});
    plain.battlePassVipCollected.reset();
    saves->LoadFromSave(plain);
    EXPECT_EQ(store().getString("battlePassBought"), "aaa");
    // The load above had put this key back. It goes even though the record has no such list.
    EXPECT_FALSE(store().hasKey("BattlePassVipCollected1"));
    // The fallback tells the two cases apart: the key is there and holds empty text.
    EXPECT_EQ(store().getString("StoryAssetsCollected", "<none>"), "");
}

TEST_F(SaveProgressRecordTest, BytesThatAreNotARecordChangeNothing) {
    build({"A1", "A2"});
    store().setString("CurrentLanguage", "French");
    economy->coins = 9;
    // If any part of it were applied, it would show: English for French, 250 coins for 9, A2
    // Completed for Locked.
    const std::string good = game::ProgressRecordWriter::write(record({"Room A2"}, {"Completed"}));
    engine::LogCapture log;
    // Nothing at all, a record short of its last byte, plain JSON, and a record with one byte too
    // many. Reading must end exactly at the end of the bytes.
    for (const std::string& bad : {std::string(), good.substr(0, good.size() - 1), std::string("{\"coinsBalance\":1}"), good + "x"}) {
        EXPECT_FALSE(controller->SetCustomSaveFromBytes(bad));
    }
    EXPECT_EQ(log.count("is not a progress record and is not applied"), 4u);
    EXPECT_EQ(store().getString("CurrentLanguage"), "French");
    EXPECT_EQ(economy->coins, 9);
    EXPECT_EQ(states(), (Names{"Active", "Locked"}));
    EXPECT_FALSE(game::LoadingPanel::loadingFromCloudSave);
}

// The first half follows a missing pack through the menu, the wall and its closing; the second
// loads the same record with the pack present.
TEST_F(SaveProgressRecordTest, TheActiveLevelRestartsOnlyWhenItsPackIsOnTheDevice) {
    build({"A1", "A2", "A3"});
    int loadedEvents = 0;
    saves->androidCloudLoaded.add([&] { ++loadedEvents; });
    order->finalLevels[1]->downloadState = game::SingleLevel::DownloadState::NotDownloaded;
    saves->LoadFromSave(record({"Room A1", "Room A2"}, {"Completed", "Active"}));
    // The event reports the load as done even though the level can't start yet.
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_FALSE(saves->IsActiveLevelDownloaded());
    seconds(1.1);
    EXPECT_TRUE(saves->waitingToLoadLevelAfterDownload);
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::MainMenu));
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::LevelFailedToLoadNewDialog));
    // A start from the set-up may already be counted, so only the difference matters.
    const int startsBefore = levelsStarted;
    // The wait reacts to closing dialogs and must look at which one closed.
    game::UIManager::Show(DialogIDs::CoinsShopDialog);
    game::UIManager::Close(DialogIDs::CoinsShopDialog);
    seconds(1.5);
    EXPECT_TRUE(saves->waitingToLoadLevelAfterDownload) << "another dialog closing does not end the wait";
    EXPECT_EQ(levelsStarted, startsBefore);
    game::UIManager::Close(DialogIDs::LevelFailedToLoadNewDialog);
    EXPECT_FALSE(saves->waitingToLoadLevelAfterDownload);
    EXPECT_TRUE(order->isInvoking("WaitAndSpawnActive")) << "the level starts a second after the wall's dialog closed";

    // A pack on the device: the level restarts at once, no wall.
    order->finalLevels[1]->downloadState = game::SingleLevel::DownloadState::Downloaded;
    // Drops the start still pending from the first half, or the check below would hold without the
    // second load doing anything.
    order->cancelInvoke();
    saves->LoadFromSave(record({"Room A1", "Room A2"}, {"Completed", "Active"}));
    EXPECT_TRUE(saves->IsActiveLevelDownloaded());
    EXPECT_TRUE(order->isInvoking("WaitAndSpawnActive"));
    EXPECT_FALSE(saves->waitingToLoadLevelAfterDownload);
}

TEST_F(SaveProgressRecordTest, TheSaveTimeTextNamesTheMonthAndTheDaysSuffix) {
    // The days 11 to 13 take "th" although they end in 1, 2 and 3; 21 to 23 follow their last
    // digit again.
    const std::pair<int, const char*> suffixes[] = {{1, "st, "},  {2, "nd, "},  {3, "rd, "},  {4, "th, "},  {10, "th, "},
                                                    {11, "th, "}, {12, "th, "}, {13, "th, "}, {20, "th, "}, {21, "st, "},
                                                    {22, "nd, "}, {23, "rd, "}, {30, "th, "}, {31, "st, "}};
    for (const auto& [day, suffix] : suffixes) EXPECT_EQ(AndroidCloudSaveLoad::DaySuffix(day), suffix) << day;
    // The hour is on a 12-hour clock: 0 becomes 12 AM and 23 becomes 11 PM. Minutes and seconds
    // keep two digits, the day has no leading zero.
    EXPECT_EQ(saves->FormatTime(engine::DateTime(2026, 3, 1, 10, 4, 5)), "March 1st, 2026 @ 10:04:05 AM");
    EXPECT_EQ(saves->FormatTime(engine::DateTime(2025, 12, 22, 0, 30, 0)), "December 22nd, 2025 @ 12:30:00 AM");
    EXPECT_EQ(saves->FormatTime(engine::DateTime(2024, 8, 13, 23, 59, 9)), "August 13th, 2024 @ 11:59:09 PM");
}

} // namespace
