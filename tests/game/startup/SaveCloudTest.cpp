// The progress record as a cloud saved game, against the game-services
// double: the automatic save of a signed-in player, saves and loads through
// the picker (signing in first), the description, played time and cover,
// every failure a warning that changes nothing, and one operation at a time
// so that a load asked for during a pending save never applies what the
// save opened.
#include "SaveFixture.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/startup/save/CloudSavedGames.h"
#include "game/startup/save/ProgressRecordReader.h"

namespace {

using game::CloudSavedGames;
using platform::SavedGameConflict;
using platform::SavedGameStatus;

using save_test::bytesOf;
using save_test::kRecords;

// The tests drive CloudSavedGames against a services double that records sign-ins, pickers, opens
// and commits and answers as scripted. A picker operation goes through sign-in if needed, picker,
// open, and then either a commit or a read that is applied; frames must be pumped for the answers
// to arrive. The automatic save skips the picker. What a load changed is seen in the economy's
// coins, what a save changed in the commits and the stored saves.
class SaveCloudTest : public save_test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        cloud = add<CloudSavedGames>("CloudSavedGames");
        cloud->loadingObject = world().createObject("Loading");
        // Starts hidden, so a visible loader in a test was put up by an operation.
        cloud->loadingObject->setActive(false);
        frames(1);
    }
    platform::GameServicesDouble& services() { return *doubles.gameServices; }
    // Signs in on the double directly, so that a test can begin with a signed-in player.
    void signIn() {
        services().signIn({});
        frames(1);
    }
    // Reads the coins back out of committed bytes. An unreadable record or inventory gives -1,
    // which no test expects, so it can't pass for a real balance.
    int coinsIn(const std::string& data) {
        const auto read = game::ProgressRecordReader::read(data);
        EXPECT_TRUE(read.record) << read.error;
        const auto balances = read.record ? game::InventoryBalances::fromJson(read.record->inventoryJson.value_or("")) : std::nullopt;
        return balances ? balances->coins : -1;
    }
    // Month, day and year without leading zeros: March 1st 2026 gives "3/1/2026".
    static std::string today() {
        const engine::DateTime now = engine::Time::now();
        return std::to_string(now.month()) + "/" + std::to_string(now.day()) + "/" + std::to_string(now.year());
    }

    CloudSavedGames* cloud = nullptr;
};

TEST_F(SaveCloudTest, TheAutomaticSaveOfASignedInPlayerCommitsTheRecordWithItsDescription) {
    cloud->AutoSave();
    frames(3);
    EXPECT_TRUE(services().opened.empty()) << "not signed in: no automatic save";
    EXPECT_EQ(services().signInCalls, 0) << "and no sign-in is tried";

    signIn();
    // Values unlike the defaults, so that 64 in the data and 321 in the played time can only come
    // from this state.
    economy->coins = 64;
    economy->inventory.secondsInGame = 321;
    // The hex escape ends at the P, which is no hex digit. The cover must arrive byte for byte.
    cloud->mScreenImage = "\x89PNG cover";
    cloud->AutoSave();
    frames(3);
    ASSERT_EQ(services().opened.size(), 1u);
    EXPECT_EQ(services().opened[0].name, "Autosave");
    EXPECT_EQ(services().opened[0].source, platform::SavedGameSource::ReadCacheOrNetwork);
    EXPECT_EQ(services().opened[0].conflict, SavedGameConflict::UseMostRecentlySaved);
    ASSERT_EQ(services().commits.size(), 1u);
    const auto& commit = services().commits[0];
    EXPECT_EQ(commit.name, "Autosave");
    EXPECT_EQ(commit.update.description, "AutoSave_Device test-device at " + today() + " Levels Completed 0");
    EXPECT_EQ(commit.update.playedSeconds, 321);
    EXPECT_EQ(commit.update.coverPng, "\x89PNG cover");
    EXPECT_EQ(coinsIn(commit.data), 64);
    // The automatic save picks its name itself and never asks the player.
    EXPECT_TRUE(services().pickers.empty());

    economy->inventory.secondsInGame = 0;
    cloud->AutoSave();
    frames(3);
    ASSERT_EQ(services().commits.size(), 2u);
    EXPECT_EQ(services().commits[1].update.playedSeconds, engine::Time::realtimeSinceStartup()) << "no play time: the run's seconds";
}

TEST_F(SaveCloudTest, SavingThroughThePickerSignsInFirstAndNamesNewSavesApart) {
    engine::LogCapture log;
    cloud->SaveGameProgress();
    frames(4);
    EXPECT_EQ(services().signInCalls, 1);
    ASSERT_EQ(services().pickers.size(), 1u) << "the picker opens after the sign-in";
    EXPECT_EQ(services().pickers[0].title, "Save game progress");
    EXPECT_EQ(services().pickers[0].maxShown, 4);
    EXPECT_TRUE(services().pickers[0].allowCreate);
    EXPECT_TRUE(services().pickers[0].allowDelete);
    ASSERT_EQ(services().commits.size(), 1u);
    const std::string first = services().commits[0].name;
    // rfind with position 0 tests for a prefix. The size check below it requires something after
    // "save", the part that tells new saves apart.
    EXPECT_EQ(first.rfind("save", 0), 0u);
    EXPECT_GT(first.size(), 4u);
    EXPECT_EQ(services().commits[0].update.description.rfind("Device test-device at ", 0), 0u);
    EXPECT_EQ(log.count("Game Device test-device at"), 1u);

    cloud->SaveGameProgress();
    frames(4);
    ASSERT_EQ(services().commits.size(), 2u);
    EXPECT_NE(services().commits[1].name, first) << "two new saves never share a name";
    // The sign-in of the first save still holds, so the second goes straight to the picker.
    EXPECT_EQ(services().signInCalls, 1);

    // With this name chosen the description takes the automatic save's prefix, but the conflict
    // rule stays that of the picker: the longest play time wins, where AutoSave takes the most
    // recent save.
    services().pickerChoice = "Autosave";
    cloud->SaveGameProgress();
    frames(4);
    ASSERT_EQ(services().commits.size(), 3u);
    EXPECT_EQ(services().commits[2].update.description.rfind("AutoSave_Device ", 0), 0u);
    EXPECT_EQ(services().opened[2].conflict, SavedGameConflict::UseLongestPlaytime);
}

TEST_F(SaveCloudTest, LoadingThroughThePickerAppliesTheChosenRecordUnderTheLoader) {
    // The record holds 250 coins against the 3 set below, so the load shows in the balance.
    services().saves["Autosave"] = platform::SavedGame{"Autosave", "AutoSave_Device x", bytesOf(kRecords / "midgame.dat")};
    services().pickerChoice = "Autosave";
    economy->coins = 3;
    cloud->LoadGameProgress();
    // Enough for the sign-in and the picker; the three frames further down cover open, read and
    // apply.
    frames(2);
    EXPECT_EQ(services().signInCalls, 1);
    ASSERT_EQ(services().pickers.size(), 1u);
    EXPECT_EQ(services().pickers[0].title, "Select saved game to load");
    EXPECT_EQ(services().pickers[0].maxShown, 1);
    EXPECT_FALSE(services().pickers[0].allowCreate);
    frames(3);
    EXPECT_EQ(economy->coins, 250);
    EXPECT_TRUE(cloud->loadingObject->activeSelf());
    // A load must not write to the cloud.
    EXPECT_TRUE(services().commits.empty());
    // The loader outlasts the load itself and is gone after about a second; only then is the
    // operation expected to be over.
    seconds(1.1);
    EXPECT_FALSE(cloud->loadingObject->activeSelf());
    EXPECT_FALSE(cloud->OperationRunning());
}

// Each row breaks one step of an otherwise working save or load and names the warning it must
// give. Afterwards the coins, the cloud copy and the idle state must be as before.
TEST_F(SaveCloudTest, EachFailureIsAWarningAndChangesNothing) {
    signIn();
    services().saves["Autosave"] = platform::SavedGame{"Autosave", "", bytesOf(kRecords / "midgame.dat")};
    // This save and the next open and read without error; they fail on their contents alone.
    services().saves["Empty"] = platform::SavedGame{"Empty", "", ""};
    services().saves["Junk"] = platform::SavedGame{"Junk", "", "not a record"};
    struct Case {
        const char* what;
        std::function<void(platform::GameServicesDouble&)> script;
        bool save;
        const char* logged;
    } cases[] = {
        {"picker cancelled", [](auto& s) { s.pickerStatus = SavedGameStatus::UserCancelled; }, false, "Error selecting save game: UserCancelled"},
        {"picker failed on save", [](auto& s) { s.pickerAnswer = platform::Scripted::failure(); }, true, "Error selecting save game: InternalError"},
        {"open failed", [](auto& s) { s.openAnswer = platform::Scripted::failure(); }, false, "Error opening game: InternalError"},
        {"read failed", [](auto& s) { s.readAnswer = platform::Scripted::failure(); }, false, "Error reading game: InternalError"},
        {"commit failed", [](auto& s) { s.commitAnswer = platform::Scripted::failure(); }, true, "Error saving game: InternalError"},
        {"no bytes", [](auto& s) { s.pickerChoice = "Empty"; }, false, "No data saved to the cloud yet..."},
        {"not a record", [](auto& s) { s.pickerChoice = "Junk"; }, false, "is not a progress record and is not applied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& s = services();
        // Puts all steps back to success before the row's script breaks one. Otherwise the picker
        // failure of one row would stop the next before it reached the step it is about.
        s.pickerAnswer = s.openAnswer = s.readAnswer = s.commitAnswer = platform::Scripted::success();
        s.pickerStatus = SavedGameStatus::SavedGameSelected;
        s.pickerChoice = "Autosave";
        c.script(s);
        // The commits of earlier rows stay in the list, so the loads compare with the count at
        // their start.
        const size_t commits = s.commits.size();
        economy->coins = 8;
        // A new capture for each row, so that a count of one refers to this row only.
        engine::LogCapture log;
        if (c.save) cloud->SaveGameProgress();
        else cloud->LoadGameProgress();
        frames(5);
        EXPECT_EQ(log.count(c.logged), 1u);
        EXPECT_EQ(economy->coins, 8);
        EXPECT_EQ(s.saves["Autosave"].data, bytesOf(kRecords / "midgame.dat")) << "the cloud copy is untouched";
        if (!c.save) {
            EXPECT_EQ(s.commits.size(), commits);
        }
        seconds(1.1);
        EXPECT_FALSE(cloud->loadingObject->activeSelf()) << "the loader never stays";
        EXPECT_FALSE(cloud->OperationRunning());
    }
}

TEST_F(SaveCloudTest, ALoadAskedForDuringAPendingSaveAppliesNothingTheSaveOpened) {
    signIn();
    services().saves["Autosave"] = platform::SavedGame{"Autosave", "", bytesOf(kRecords / "midgame.dat")};
    // The open answers late, which keeps the save pending while the loads are asked for.
    services().openAnswer = platform::Scripted::success(3);
    services().pickerChoice = "Autosave";
    economy->coins = 40;
    cloud->AutoSave();
    frames(1);
    EXPECT_TRUE(cloud->OperationRunning());
    cloud->LoadGameProgress(); // while the save waits for its open
    cloud->LoadGameProgress(); // the same request twice waits once
    // Two equal requests share one place in the queue.
    EXPECT_EQ(cloud->OperationsWaiting(), 1u);
    // The waiting load must not turn the pending save into a load: the game the save opens holds
    // 250 coins, and applying it would overwrite the player's 40.
    EXPECT_TRUE(cloud->mSaving);
    frames(5);
    ASSERT_EQ(services().commits.size(), 1u) << "the save still writes";
    EXPECT_EQ(coinsIn(services().commits[0].data), 40);
    EXPECT_EQ(economy->coins, 40) << "the old cloud record (250 coins) is never applied";
    // The load now gets its turn, with a picker and an open of its own. The second open shows that
    // it ran, since 40 coins alone would also fit a load that never happened.
    frames(8);
    ASSERT_EQ(services().pickers.size(), 1u) << "then the load runs on its own";
    EXPECT_FALSE(cloud->mSaving);
    EXPECT_EQ(economy->coins, 40) << "and reads what the save wrote";
    EXPECT_EQ(services().opened.size(), 2u);
    seconds(1.1);
    EXPECT_FALSE(cloud->OperationRunning());
    EXPECT_EQ(cloud->OperationsWaiting(), 0u);
}

} // namespace
