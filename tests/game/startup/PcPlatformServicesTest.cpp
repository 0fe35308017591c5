// The desktop pieces: the PC progress record in its file (saved twice, read
// back and applied; other records, broken bytes and unsafe player ids
// refused), the locally counted achievements, the leaderboard rows and the
// highscore panel.
#include "support/LevelTestUtil.h"

#include "engine/files/FileIO.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/startup/pc/LeaderboardController.h"
#include "game/startup/pc/LeaderboardSlot.h"
#include "game/startup/pc/SteamAchievements.h"
#include "game/startup/pc/SteamCloudSaveLoad.h"
#include "game/startup/pc/SteamHighscoreUIScript.h"
#include "game/startup/save/ProgressRecordWriter.h"

using namespace level_test;
using game::SteamCloudSaveLoad;
using Prefs = game::SteamCloudSaveLoad::SteamCloudPrefs;

namespace {

// Fixture for the desktop services: a level order with three rooms, the record component with a
// valid id, and a log capture that lives as long as the test.
class PcPlatformServicesTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        order = add<game::LevelOrder>("LevelOrder");
        order->SetDefaultLevels(makeLevels({"A1", "A2", "A3"}));
        // The final levels must exist before a record is saved or applied, since both go through
        // finalLevels.
        order->GenerateLevels(false, false);
        pc = add<SteamCloudSaveLoad>("SteamCloud");
        // The id names the folder of the record and must consist of digits. recordFile repeats it,
        // so the two have to be changed together.
        pc->steamID = "76561198000000001";
    }
    // Lets a test read the stored bytes or plant its own without going through the component.
    fs::path recordFile() const { return dataDir() / "76561198000000001" / "playerInfo" / "SteamCloud_Quillmark.dat"; }
    // The current state names in level order, for comparing progress before and after a load.
    std::vector<std::string> states() const {
        std::vector<std::string> out;
        for (const auto& level : order->finalLevels) out.push_back(level->GetLevelStateDirectly());
        return out;
    }
    // A small valid record. The two lists are paired by index, and brojLevela is their length.
    Prefs sample() const {
        Prefs p;
        p.tutorialCompleted = true;
        p.levelsName = {"Room A1", "Room A2"};
        p.levelsState = {"Completed", "Active"};
        p.brojLevela = 2;
        p.currentLanguage = "English";
        p.evidenceJson = R"({"collectedStoryAssets":[]})";
        return p;
    }

    game::LevelOrder* order = nullptr;
    SteamCloudSaveLoad* pc = nullptr;
    engine::LogCapture log;
};

TEST_F(PcPlatformServicesTest, TwoSavesStoreEachLevelOnceAndALoadRestoresTheProgress) {
    order->finalLevels[0]->SetLevelState(State::Completed);
    order->finalLevels[1]->SetLevelState(State::Skipped);
    order->finalLevels[2]->SetLevelState(State::Active);
    // For these flags the presence of the key counts, not its value: three different texts are
    // stored and the record holds true for all three, while the missing SoundOn is saved as false.
    store().setString("TutorialCompleted", "aaa");
    store().setString("introShown", "introShown");
    store().setString("MusicOn", "x");
    store().setString("StoryAssetsCollected", R"({"collectedStoryAssets":[{"evidenceID":3}]})");
    // On the first save the folder does not exist yet, which is logged as an error. The second
    // save finds it, so the message must not appear again.
    pc->PrepareToSave();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, SteamCloudSaveLoad::kNoDirectory));
    log.clear();
    pc->PrepareToSave();
    EXPECT_FALSE(log.contains(SteamCloudSaveLoad::kNoDirectory));

    std::string error;
    // Reads the file directly rather than through Load, so the saved bytes are checked by
    // themselves. If the file is missing, empty text is decoded and the assertion prints the
    // error.
    const std::optional<Prefs> saved = SteamCloudSaveLoad::Decode(engine::readFile(recordFile()).value_or(""), error);
    ASSERT_TRUE(saved) << error;
    // Three names after two saves: the lists are built anew and do not grow with a second copy of
    // the levels.
    EXPECT_EQ(saved->levelsName, (std::vector<std::string>{"Room A1", "Room A2", "Room A3"}));
    EXPECT_EQ(saved->levelsState, (std::vector<std::string>{"Completed", "Skipped", "Active"}));
    EXPECT_EQ(saved->brojLevela, 3);
    EXPECT_TRUE(saved->tutorialCompleted);
    EXPECT_TRUE(saved->introShown);
    EXPECT_TRUE(saved->MusicOn);
    EXPECT_FALSE(saved->SoundOn);
    EXPECT_EQ(saved->currentLanguage, "English") << "no stored language";
    EXPECT_EQ(saved->currentLevel, "");
    EXPECT_EQ(saved->evidenceJson, R"({"collectedStoryAssets":[{"evidenceID":3}]})");

    // The progress is lost, then loaded back.
    for (const auto& level : order->finalLevels) level->SetLevelState(State::Locked);
    // Wipes the stored progress so that what is found after the load can only come from the file.
    for (const char* key : {"TutorialCompleted", "introShown", "MusicOn", "StoryAssetsCollected"}) store().deleteKey(key);
    // The opposite case: this flag is on now but off in the record, so the load has to delete the
    // key.
    store().setString("SoundOn", "sss");
    EXPECT_TRUE(pc->TryToLoad());
    EXPECT_EQ(pc->SteamStorage, saved);
    EXPECT_EQ(states(), (std::vector<std::string>{"Completed", "Skipped", "Active"}));
    // The state is restored in the store under the level's own key, not just in the level object.
    EXPECT_EQ(store().getString(order->finalLevels[1]->LevelStateKey()), "Skipped");
    EXPECT_EQ(store().getString("TutorialCompleted"), "aaa");
    EXPECT_FALSE(game::Constants::tutorialActive);
    // A true flag is written back as a fixed text, so introShown returns as "aaa" and MusicOn as
    // "sss" rather than with the values they had before the save.
    EXPECT_EQ(store().getString("introShown"), "aaa");
    EXPECT_EQ(store().getString("MusicOn"), "sss");
    EXPECT_FALSE(store().hasKey("SoundOn"));
    EXPECT_EQ(store().getString("CurrentLanguage"), "English");
    EXPECT_EQ(store().getString("StoryAssetsCollected"), saved->evidenceJson);
}

TEST_F(PcPlatformServicesTest, OnlyStateNamesOfLevelsInTheListAreApplied) {
    // One entry of each kind: a valid name, a number, an unknown word, and a valid state for a
    // room that is not in the list.
    Prefs p = sample();
    p.levelsName = {"Room A1", "Room A2", "Room A3", "Room Z9"};
    p.levelsState = {"Skipped", "3", "Bogus", "Completed"};
    // The stored count must not be trusted as a loop bound: 9 with lists of 4 would read past
    // their ends.
    p.brojLevela = 9; // more than the lists hold
    const std::vector<std::string> before = states();
    pc->SetProgressFromSteamStorage(p);
    EXPECT_EQ(states()[0], "Skipped");
    // A bad entry is skipped and the level keeps its state; the entries around it are still
    // handled.
    EXPECT_EQ(states()[1], before[1]) << "a number is not a state name";
    EXPECT_EQ(states()[2], before[2]);
}

TEST_F(PcPlatformServicesTest, AFileThatIsNotThePcRecordAppliesNothing) {
    // Nothing has been saved yet, so the load fails and the error names the full path it looked
    // for.
    EXPECT_FALSE(pc->TryToLoad());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, SteamCloudSaveLoad::kNotFound + recordFile().string()));

    const std::string good = SteamCloudSaveLoad::Encode(sample());
    std::string flipped = good;
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x5A);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"the phone's progress record", game::ProgressRecordWriter::write(game::ProgressRecord{})},
        {"a cut record", good.substr(0, good.size() - 7)},
        {"bytes after the record", good + "x"},
        {"no record", std::string("not a record")},
        {"an empty file", std::string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No save has run in this test, so the folder has to be made before the file is planted.
        fs::create_directories(recordFile().parent_path());
        writeFile(recordFile(), c.bytes);
        log.clear();
        EXPECT_FALSE(pc->TryToLoad());
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "does not read"));
        // The sample record has the tutorial completed, so this key would appear if a cut or
        // lengthened record were applied even in part.
        EXPECT_FALSE(store().hasKey("TutorialCompleted"));
        // A record that does not read is not kept either, so later code cannot pick it up from
        // SteamStorage.
        EXPECT_FALSE(pc->SteamStorage);
    }
    // No cut of a good record reads, and no flipped byte crashes the reader.
    std::string error;
    // Tries each length from 0 to one byte short of the whole, which includes cuts inside a length
    // field or a text.
    for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(SteamCloudSaveLoad::Decode(good.substr(0, n), error)) << n;
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string bytes = good;
        // Inverts all eight bits of one byte. The result is ignored because a changed byte may
        // still form a readable record; the reader just has to return.
        bytes[i] = static_cast<char>(~bytes[i]);
        (void)SteamCloudSaveLoad::Decode(bytes, error);
    }
    // The untouched bytes still decode to the sample, so the refusals above come from the changes
    // made to them.
    EXPECT_EQ(SteamCloudSaveLoad::Decode(good, error), sample());
}

TEST_F(PcPlatformServicesTest, OnlyAnIdOfDigitsNamesTheRecordsFolder) {
    // Each id would be a bad folder name in its own way: none at all, a step out of the data
    // folder, a letter, a nested folder, and a leading space.
    for (const char* id : {"", "../outside", "12a", "1/2", " 7"}) {
        SCOPED_TRACE(id);
        pc->steamID = id;
        log.clear();
        // Saving and loading both check the id, so neither touches the disk with such a name.
        EXPECT_FALSE(pc->Save(sample()));
        EXPECT_FALSE(pc->Load());
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "not all digits"));
    }
    EXPECT_FALSE(fs::exists(tmp.path() / "outside"));
    // The same component works as soon as the id is valid; the refusals leave nothing behind that
    // blocks it.
    pc->steamID = "42";
    EXPECT_TRUE(pc->Save(sample()));
    EXPECT_EQ(pc->Load(), sample());
}

TEST_F(PcPlatformServicesTest, PcAchievementsCountInTheSettingsStore) {
    // The list has an empty item and a repeat. Loading skips the first, and the set drops the
    // second, leaving ACH_A and ACH_B.
    store().setString("PendingAchievements", "ACH_A,ACH_B,,ACH_A");
    store().setInt("ACH_A", 2);
    auto* steam = add<game::SteamAchievements>("SteamAchievements");
    // Filled in before the first frame, because that is when the counts are read from the store:
    // ACH_A gets its stored 2, and ACH_C, which has no key, stays at 0.
    steam->achievementObjects = {{"ACH_A", 3, 0}, {"ACH_C", 1, 0}};
    frames(1);
    EXPECT_EQ(steam->pendingAchievements, (std::set<std::string>{"ACH_A", "ACH_B"}));
    EXPECT_EQ(steam->achievementObjects[0].currentNumber, 2);
    EXPECT_EQ(steam->achievementObjects[1].currentNumber, 0);
    // Two calls give 2 although the entry was set up with a 1, so the count is not capped. The
    // store and the object in memory are updated together.
    steam->IncrementAchievement("ACH_C");
    steam->IncrementAchievement("ACH_C");
    EXPECT_EQ(store().getInt("ACH_C"), 2);
    EXPECT_EQ(steam->achievementObjects[1].currentNumber, 2);
    steam->pendingAchievements.insert("ACH_D");
    steam->SavePendingAchievements();
    // A set is kept sorted, so the saved text has a fixed order and no trailing comma.
    EXPECT_EQ(store().getString("PendingAchievements"), "ACH_A,ACH_B,ACH_D");
    store().setString("PendingAchievements", "");
    // Loading replaces the set instead of adding to it, so empty text leaves nothing pending.
    steam->LoadPendingAchievements();
    EXPECT_TRUE(steam->pendingAchievements.empty());
}

TEST_F(PcPlatformServicesTest, ALeaderboardRowShowsItsRank) {
    const engine::Color white = game::LeaderboardSlot::kWhite, brown = game::LeaderboardSlot::kRankBrown;
    const struct {
        const char* rank;
        int medal; // 0: none
        engine::Color colour;
        // Ranks 1 to 3 get white text and a medal. 0 and -4 take the same white path without a
        // medal, 4 turns brown and swaps background for divider, and text that is not a number
        // turns brown but leaves background and divider as they were.
        bool background, divider; // after the call; both start shown
    } cases[] = {
        {"1", 1, white, true, false}, {"2", 2, white, true, false},  {"3", 3, white, true, false},
        {"0", 0, white, true, false}, {"-4", 0, white, true, false}, {"4", 0, brown, false, true},
        {"/", 0, brown, true, true},  {"abc", 0, brown, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        // A new row for each case, because SetSlot switches parts on and off and the expectations
        // assume that both background and divider start shown.
        auto* slot = add<game::LeaderboardSlot>("Row");
        slot->rankText = add<engine::UiText>("Rank", slot->gameObject());
        slot->userNameText = add<engine::UiText>("Name", slot->gameObject());
        slot->pointsText = add<engine::UiText>("Points", slot->gameObject());
        slot->avatarImage = add<engine::UiImage>("Avatar", slot->gameObject());
        slot->backgroundImage = add<engine::UiImage>("Background", slot->gameObject());
        slot->dividerObj = world().createObject("Divider", slot->gameObject());
        for (int i = 0; i < 3; ++i) slot->medals.emplace_back(world().createObject("Medal", slot->gameObject()));
        // The name "Empty" marks an unused place and is shown as blank text. The avatar path is
        // given only in the medal cases, so the image must be visible there and fully transparent
        // otherwise.
        slot->SetSlot(c.rank, "Empty", 1200, c.medal ? "avatars/a" : "", {0, 0, 0, 1});
        // Medal i belongs to rank i + 1, so at most one of the three may be active.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(slot->medals[static_cast<size_t>(i)]->activeSelf(), c.medal == i + 1) << i;
        EXPECT_EQ(slot->rankText->color, c.colour);
        EXPECT_EQ(slot->rankText->text, c.rank);
        EXPECT_EQ(slot->userNameText->text, "");
        EXPECT_EQ(slot->pointsText->text, "1200");
        EXPECT_EQ(slot->backgroundImage->enabled(), c.background);
        EXPECT_EQ(slot->dividerObj->activeSelf(), c.divider);
        EXPECT_EQ(slot->avatarImage->color.a, c.medal ? 1.0f : 0.0f);
    }
    // The player's own row has only a rank text, a background and a divider here. SetSlot has to
    // return before it needs a name, points, avatar or medals, which are not set.
    auto* mine = add<game::LeaderboardSlot>("Mine");
    mine->myUser = true;
    mine->rankText = add<engine::UiText>("Rank", mine->gameObject());
    mine->backgroundImage = add<engine::UiImage>("Background", mine->gameObject());
    mine->dividerObj = world().createObject("Divider", mine->gameObject());
    // Switched off first, so the check below proves that SetSlot turned it on. The rank 7 is not
    // written.
    mine->dividerObj->setActive(false);
    mine->SetSlot("7", "Ana", 5, "", {});
    EXPECT_FALSE(mine->backgroundImage->enabled());
    EXPECT_TRUE(mine->dividerObj->activeSelf());
    EXPECT_EQ(mine->rankText->text, "") << "the player's own row shows nothing more";
}

TEST_F(PcPlatformServicesTest, TheLeaderboardMakesItsRowsOnceAndThePanelShowsLoading) {
    engine::GameObject* row = world().createObject("RowTemplate");
    row->addComponent<game::LeaderboardSlot>();
    // A position other than the origin, so the check on child 5 shows that the copies keep the
    // template's placement.
    row->transform().setPosition({3, 4, 0});
    engine::GameObject* holder = world().createObject("Holder");
    auto* board = add<game::LeaderboardController>("Leaderboard");
    board->leaderboardSlotTemplate = row;
    board->leaderboardSlotHolder = holder;
    frames(1);
    // One row for the player, at index 0, and 100 for the others. The check is fatal because the
    // rows are indexed right after it.
    ASSERT_EQ(holder->childCount(), 101u);
    ASSERT_EQ(board->leaderboardSlots.size(), 101u);
    EXPECT_TRUE(board->leaderboardSlots[0]->myUser);
    EXPECT_FALSE(board->leaderboardSlots[1]->myUser);
    EXPECT_EQ(holder->child(5)->transform().position().x, 3);
    // A refresh finds the holder already filled and must not add another 101 rows.
    board->CheckRefresh();
    EXPECT_EQ(holder->childCount(), 101u) << "a holder with rows gets no more";

    engine::GameObject* panelObject = world().createObject("Highscores");
    // The object is inactive while the component is added and its fields are set, so its enabling
    // code first runs when the object is activated and finds all three parts in place.
    panelObject->setActive(false);
    auto* panel = panelObject->addComponent<game::SteamHighscoreUIScript>();
    panel->loading = world().createObject("Loading");
    panel->content = world().createObject("Content");
    panel->playerStats = world().createObject("Stats");
    // Starts hidden, so seeing it active afterwards proves that opening the panel switched it on,
    // while content and stats were switched off.
    panel->loading->setActive(false);
    panelObject->setActive(true);
    EXPECT_TRUE(panel->loading->activeSelf());
    EXPECT_FALSE(panel->content->activeSelf());
    EXPECT_FALSE(panel->playerStats->activeSelf());
    panel->StopLoading();
    EXPECT_FALSE(panel->loading->activeSelf());
}

} // namespace
