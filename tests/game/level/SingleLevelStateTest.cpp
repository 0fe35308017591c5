// The level asset's stored states: keys, reading back, and bad stored text.
#include "support/LevelTestUtil.h"

using namespace level_test;

// Checks how a single level asset turns its two states, level and download, into stored text and
// back, without a level manager or a level order. The tests write to the settings store directly
// and then call the load methods, or call the setters and read the store, so both directions are
// checked apart. SetUp starts the engine before a test touches the store. A value that can't be
// read must leave the asset's own value alone.
class SingleLevelStateTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
};

TEST_F(SingleLevelStateTest, KeysJoinKindWorldAndNameWithoutSeparators) {
    auto level = makeLevel("A1");
    // The key is the prefix "LevelState", the world "RoomA" and the name "Room A1" run together;
    // stored progress is found by this exact text, so a change to it loses saved states.
    EXPECT_EQ(level->LevelStateKey(), "LevelStateRoomARoom A1");
    EXPECT_EQ(level->DownloadStateKey(), "LevelDownloadStateRoomARoom A1");
    EXPECT_EQ(level->GetLevelUniqueNameDirectly(), "RoomARoom A1");
    // Order counts in this comparison: the world, then world and name joined by an underscore,
    // then the name alone.
    EXPECT_EQ(level->GetLabelsForDownload(), (std::vector<std::string>{"RoomA", "RoomA_Room A1", "Room A1"}));

    level->SetLevelState(State::Skipped);
    EXPECT_EQ(store().getString("LevelStateRoomARoom A1"), "Skipped");
    level->SetDownloadState(SingleLevel::DownloadState::NotDownloaded);
    EXPECT_EQ(store().getString("LevelDownloadStateRoomARoom A1"), "NotDownloaded");
}

TEST_F(SingleLevelStateTest, FreshInstallKeepsTheAssetValues) {
    auto level = makeLevel("B3");
    // Both values differ from the Locked and InBuild that makeLevel gives, so a load that reset
    // the fields with nothing stored would be noticed.
    level->levelState = State::Active;
    level->downloadState = SingleLevel::DownloadState::NotButShouldBeDownloaded;
    level->LoadLevelState();
    level->LoadDownloadState();
    EXPECT_EQ(level->levelState, State::Active);
    EXPECT_EQ(level->downloadState, SingleLevel::DownloadState::NotButShouldBeDownloaded);
    EXPECT_EQ(level->GetLevelStateDirectly(), "Active");
}

TEST_F(SingleLevelStateTest, StoredTextThatIsNoStateKeepsTheAssetValueAndTheStoredText) {
    // Text is matched by exact name, so "completed" fails, but a number that is a state's value is
    // taken too: "3" reads as Completed while "7" is outside the range.
    struct Case {
        std::string stored;
        State expected;
    } cases[] = {
        {"Completed", State::Completed}, {"FinalSkipped", State::FinalSkipped}, {"3", State::Completed},
        {"Bogus", State::Locked},        {"7", State::Locked},                  {"", State::Locked},
        {"completed", State::Locked},
    };
    for (const Case& c : cases) {
        auto level = makeLevel("A2");
        store().setString(level->LevelStateKey(), c.stored);
        engine::LogCapture log;
        level->LoadLevelState();
        EXPECT_EQ(level->levelState, c.expected) << c.stored;
        // Loading never rewrites the store here, not even when the text is refused.
        EXPECT_EQ(store().getString(level->LevelStateKey()), c.stored);
        // No row stores "Locked", so this expected value marks exactly the refused texts, and each
        // of those must be logged.
        if (c.expected == State::Locked) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, "not a state")) << c.stored;
        }
    }

    auto level = makeLevel("A3");
    // As text this 3 would read as Completed; as an integer entry it is ignored.
    store().setInt(level->LevelStateKey(), 3); // wrong type
    level->LoadLevelState();
    EXPECT_EQ(level->levelState, State::Locked);
    store().setString(level->DownloadStateKey(), "Sideloaded");
    level->LoadDownloadState();
    EXPECT_EQ(level->downloadState, SingleLevel::DownloadState::InBuild);
}

TEST_F(SingleLevelStateTest, StateSettersFollowTheirRules) {
    struct Case {
        State from;
        State afterActiveIfNotPassed;
        State afterFinalSkipped;
    } cases[] = {
        {State::Locked, State::Active, State::FinalSkipped},
        {State::Completed, State::Completed, State::FinalSkipped},
        {State::Skipped, State::Skipped, State::FinalSkipped},
        {State::FinalFinished, State::FinalFinished, State::FinalFinished},
    };
    for (const Case& c : cases) {
        auto level = makeLevel("C1");
        level->levelState = c.from;
        level->SetLevelActiveIfNotPassed();
        EXPECT_EQ(level->levelState, c.afterActiveIfNotPassed);
        // Set again because the first setter may have changed it, as it does for Locked.
        level->levelState = c.from;
        level->SetLevelFinalSkipped();
        EXPECT_EQ(level->levelState, c.afterFinalSkipped);
    }

    auto level = makeLevel("C2");
    engine::LogCapture log;
    // An unknown name must change neither the field nor the store.
    level->SetLevelStateDirectly("Finished");
    EXPECT_EQ(level->levelState, State::Locked);
    EXPECT_FALSE(store().hasKey(level->LevelStateKey()));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "is not a level state"));
    level->SetLevelStateDirectly("FinalFinished");
    EXPECT_EQ(level->levelState, State::FinalFinished);
    EXPECT_EQ(level->GetLevelStateDirectly(), "FinalFinished");
    level->ClearLevelsState();
    EXPECT_FALSE(store().hasKey(level->LevelStateKey()));
}
