// Building the level list: stored and remote orders, black lists, stored
// states, the active level, progress reset and the list queries.
#include "support/LevelTestUtil.h"

#include "game/level/LevelsOrderList.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/story/StoryController.h"
#include "game/ui/MainMenuScreen.h"
#include "game/ui/GameplayScreen.h"

using namespace level_test;
using Names = std::vector<std::string>;

// LevelOrder works from the store when it starts, so each test follows the same order: write the
// stored values, build the list, then compare the list, the active index and what was written
// back.
class LevelOrderTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        game::LevelManager::levelStarted.add([this] { ++levelsStarted; });
    }
    // A fresh install again: new engine, empty data folder.
    void freshInstall() {
        // The engine goes first so that nothing still uses the data folder when it is deleted.
        // SetUp is then called by hand to start a new engine and register the counter with it.
        engine.reset();
        fs::remove_all(dataDir());
        levelsStarted = 0;
        SetUp();
    }

    // A level list of these rooms, started with what the store holds now.
    game::LevelOrder* build(const Names& rooms) {
        // The manager and the editor levels are set before the first frame, since that frame
        // starts LevelOrder and makes the list. Values put into the store after this call are too
        // late for it.
        manager = add<game::LevelManager>("LevelManager");
        order = add<game::LevelOrder>("LevelOrder");
        order->levelManager = manager;
        order->SetDefaultLevels(makeLevels(rooms));
        frames(1);
        return order;
    }
    // The key joins the world letter and the level name: A2 gives "LevelStateRoomARoom A2". The
    // room name must therefore begin with its one-letter world.
    void storeState(const std::string& room, const std::string& state) {
        store().setString("LevelStateRoom" + room.substr(0, 1) + "Room " + room, state);
    }
    std::string storedState(const std::string& room) {
        return store().getString("LevelStateRoom" + room.substr(0, 1) + "Room " + room, "<none>");
    }
    // The text comes from the game's own GetJson, so comparisons with the stored string depend on
    // the same field order and layout that LevelOrder writes.
    static std::string orderJson(const std::string& version, const Names& names) {
        game::LevelsOrderList list;
        list.lvlOrderVersion = version;
        list.levelNames = names;
        return list.GetJson();
    }
    // The manager may have no level at all, as with an empty list, so the pointer is checked
    // before the name is read.
    std::string loadedLevel() const { return manager->singleLevel ? manager->singleLevel->levelName : "<none>"; }

    game::LevelManager* manager = nullptr;
    game::LevelOrder* order = nullptr;
    int levelsStarted = 0;
};

TEST_F(LevelOrderTest, FreshInstallPlaysTheEditorOrderFromTheFirstRoom) {
    build({"A1", "A2", "A3"});
    EXPECT_EQ(namesOf(order->finalLevels), (Names{"Room A1", "Room A2", "Room A3"}));
    EXPECT_EQ(store().getString("LevelOrderVersion"), "default");
    EXPECT_EQ(order->GetLevelOrderVersion(), "default");
    EXPECT_EQ(storedState("A1"), "Active");
    // The active level alone is written on a fresh install; the others have no key until something
    // changes them.
    EXPECT_EQ(storedState("A2"), "<none>");
    EXPECT_EQ(order->activeLevelIndex, 0);
    EXPECT_EQ(loadedLevel(), "Room A1");
    EXPECT_EQ(order->levelText, "Level 1");
    EXPECT_FALSE(store().hasKey("DefaultLevelOrder")); // nothing had to be appended
    seconds(0.2);
    EXPECT_EQ(levelsStarted, 0); // no sound manager reported: not fully loaded
}

TEST_F(LevelOrderTest, StoredOrdersAndBlackListsChooseAmongTheEditorLevels) {
    const Names rooms{"A1", "A2", "A3", "A4"};
    // Each case gives what the store holds before the list is built and what must hold afterwards.
    // Levels missing from a stored order are appended in editor order: {A3, A1} out of four rooms
    // becomes A3, A1, A2, A4.
    struct Case {
        const char* what;
        std::string order;     // "" : none stored
        std::string blackList; // "" : none stored
        Names expected;
        // This is the value of LevelOrderVersion, which keeps the version of the order that was
        // read even when the completed list is written back under "default".
        std::string version;
        // The order is written back when levels had to be appended. In the case with repeated
        // names the second A2 is dropped and A4 is added, so it is rewritten; dropping the unknown
        // Z9 adds nothing and leaves the text alone.
        std::string storedOrderAfter; // "" : as before
        // Part of the expected log message, or null where the case does not check the log.
        const char* logged;
    } cases[] = {
        {"no order", "", "", {"Room A1", "Room A2", "Room A3", "Room A4"}, "default", "", nullptr},
        {"a full order", orderJson("v3", {"Room A4", "Room A3", "Room A2", "Room A1"}), "",
         {"Room A4", "Room A3", "Room A2", "Room A1"}, "v3", "", nullptr},
        {"a partial order", orderJson("v3", {"Room A3", "Room A1"}), "", {"Room A3", "Room A1", "Room A2", "Room A4"},
         "v3", orderJson("default", {"Room A3", "Room A1", "Room A2", "Room A4"}), nullptr},
        {"unknown names", orderJson("v4", {"Room Z9", "Room A2", "Room A1", "Room A3", "Room A4"}), "",
         {"Room A2", "Room A1", "Room A3", "Room A4"}, "v4", "", nullptr},
        {"repeated names", orderJson("v5", {"Room A2", "Room A2", "Room A1", "Room A3"}), "",
         {"Room A2", "Room A1", "Room A3", "Room A4"}, "v5", orderJson("default", {"Room A2", "Room A1", "Room A3", "Room A4"}),
         "more than once"},
        {"a black list", "", orderJson("default", {"Room A2"}), {"Room A1", "Room A3", "Room A4"}, "default", "",
         "black-listed level left out: Room A2"},
        {"an ordered level black-listed", orderJson("v6", {"Room A2", "Room A4"}), orderJson("default", {"Room A2"}),
         {"Room A4", "Room A1", "Room A3"}, "v6", orderJson("default", {"Room A4", "Room A1", "Room A3"}), nullptr},
        {"a black list of every level", "", orderJson("default", {"Room A1", "Room A2", "Room A3", "Room A4"}),
         {"Room A1", "Room A2", "Room A3", "Room A4"}, "default", "", "leave no level"},
        {"an unreadable order", "{\"levelNames\": [\"Room A4\"", "", {"Room A1", "Room A2", "Room A3", "Room A4"},
         "default", "", "stored level order cannot be read"},
        {"an order without names", R"({"lvlOrderVersion":"v7"})", "", {"Room A1", "Room A2", "Room A3", "Room A4"},
         "default", "", "stored level order cannot be read"},
        {"an unreadable black list", "", "Room A2", {"Room A1", "Room A2", "Room A3", "Room A4"}, "default", "",
         "stored black list cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty store, or the order and the level states of the case before
        // would decide its result.
        freshInstall();
        // Nothing is written for an empty string, so these cases test a missing key and not a key
        // with an empty value.
        if (!c.order.empty()) store().setString("DefaultLevelOrder", c.order);
        if (!c.blackList.empty()) store().setString("DefaultLevelBlackList", c.blackList);
        engine::LogCapture log;
        build(rooms);
        EXPECT_EQ(namesOf(order->finalLevels), c.expected);
        EXPECT_EQ(store().getString("LevelOrderVersion"), c.version);
        // An empty storedOrderAfter means that the input must still be there unchanged, which
        // covers the unreadable orders too: they are ignored but not erased.
        EXPECT_EQ(store().getString("DefaultLevelOrder", ""), c.storedOrderAfter.empty() ? c.order : c.storedOrderAfter);
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
        // No level states are stored in any case, so the first level of the resulting list becomes
        // the active one.
        EXPECT_EQ(loadedLevel(), c.expected.front());
    }
}

TEST_F(LevelOrderTest, ABlackListedLevelKeepsItsStoredState) {
    storeState("A2", "Completed");
    store().setString("DefaultLevelBlackList", orderJson("default", {"Room A2"}));
    build({"A1", "A2", "A3"});
    EXPECT_EQ(storedState("A2"), "Completed");
    // ReturnLevelIndex counts from 1, so 0 means that the room is not in the list, although its
    // state remains in the store.
    EXPECT_EQ(order->ReturnLevelIndex(game::Constants::Rooms::A2), 0);
}

TEST_F(LevelOrderTest, OnlyTheFirstStoredActiveLevelStaysActive) {
    storeState("A1", "Completed");
    storeState("A2", "Active");
    storeState("A3", "Active");
    storeState("A4", "Active");
    engine::LogCapture log;
    build({"A1", "A2", "A3", "A4"});
    EXPECT_EQ(storedState("A2"), "Active");
    // Two later levels are also stored as Active; both are set to Locked in the store, not just in
    // memory, so the conflict does not return at the next start.
    EXPECT_EQ(storedState("A3"), "Locked");
    EXPECT_EQ(storedState("A4"), "Locked");
    EXPECT_EQ(order->activeLevelIndex, 1);
    EXPECT_EQ(loadedLevel(), "Room A2");
    EXPECT_TRUE(log.contains("second Active level"));
}

TEST_F(LevelOrderTest, TheActiveIndexPointsAtTheStoredActiveLevelInPlayOrder) {
    // Completed levels behind the active one in play order: the state-sorted
    // count of Completed and Skipped levels would name another level.
    storeState("A1", "Active");
    storeState("A2", "Completed");
    storeState("A3", "Skipped");
    build({"A1", "A2", "A3", "A4"});
    // One completed and one skipped level make a count of 2, and index 2 in play order would be
    // Room A3. The stored state has to win and give index 0.
    EXPECT_EQ(order->activeLevelIndex, 0);
    EXPECT_EQ(loadedLevel(), "Room A1");
    EXPECT_EQ(storedState("A2"), "Completed");
    // Analytics numbering keeps the state-sorted positions.
    EXPECT_EQ(order->finalLevels[1]->levelIndexForEvents, 0);
    EXPECT_EQ(order->finalLevels[2]->levelIndexForEvents, 1);
    EXPECT_EQ(order->finalLevels[0]->levelIndexForEvents, 2);
    EXPECT_EQ(order->finalLevels[3]->levelIndexForEvents, 3);
    // This query answers with the number for events, 2, and not with the place in finalLevels,
    // which is 0.
    EXPECT_EQ(order->GetCurrentLevelIndexNew(order->finalLevels[0].get()), 2);
}

TEST_F(LevelOrderTest, TheFinishedLastLevelStaysActiveUntilLevelsAreAddedBehindIt) {
    for (const char* room : {"A1", "A2"}) storeState(room, "Completed");
    storeState("A3", "FinalFinished");
    build({"A1", "A2", "A3"});
    // With nothing behind it, the finished last level remains the one to load and its state is not
    // rewritten.
    EXPECT_EQ(order->activeLevelIndex, 2);
    EXPECT_EQ(loadedLevel(), "Room A3");
    EXPECT_EQ(storedState("A3"), "FinalFinished");

    // A later version ships two more rooms behind it.
    freshInstall();
    for (const char* room : {"A1", "A2"}) storeState(room, "Completed");
    storeState("A3", "FinalFinished");
    build({"A1", "A2", "A3", "A4", "A5"});
    // Once levels follow it, the final state turns into the plain one and the next level becomes
    // Active. Just that one is opened; A5 still has no key.
    EXPECT_EQ(storedState("A3"), "Completed");
    EXPECT_EQ(storedState("A4"), "Active");
    EXPECT_EQ(storedState("A5"), "<none>");
    EXPECT_EQ(order->activeLevelIndex, 3);
    EXPECT_EQ(loadedLevel(), "Room A4");

    freshInstall();
    // The skipped form takes the same path and becomes Skipped, not Completed.
    storeState("A1", "FinalSkipped");
    build({"A1", "A2"});
    EXPECT_EQ(storedState("A1"), "Skipped");
    EXPECT_EQ(storedState("A2"), "Active");
}

TEST_F(LevelOrderTest, WithEveryLevelUnlockedNoLevelBecomesActive) {
    manager = add<game::LevelManager>("LevelManager");
    order = add<game::LevelOrder>("LevelOrder");
    order->levelManager = manager;
    // The switch has to be set before the first frame, which is why this test does not use build.
    order->unlockAllLevels = true;
    order->SetDefaultLevels(makeLevels({"A1", "A2", "A3"}));
    frames(1);
    for (const auto& level : order->finalLevels) EXPECT_EQ(level->levelState, State::Completed);
    // Unlocking everything happens in memory alone; stored progress would otherwise be lost when
    // the switch is turned off again.
    EXPECT_FALSE(store().hasKey("LevelStateRoomARoom A1"));
    EXPECT_EQ(order->activeLevelIndex, 0);
    EXPECT_EQ(loadedLevel(), "Room A1");
}

TEST_F(LevelOrderTest, ProgressResetStartsOverFromTheFirstLevelAndKeepsTheOtherFlags) {
    for (const char* room : {"A1", "A2"}) storeState(room, "Completed");
    storeState("A3", "Active");
    // These values do not belong to the level progress, and the reset must leave them alone. The
    // key lastStoryShownOnLevel does belong to it and must go.
    store().setInt("previousScore", 420);
    store().setInt("isDiaryButtonActive", 1);
    store().setInt("gameCompleted", 1);
    store().setString("lastStoryShownOnLevel", "3");
    auto* story = add<game::StoryController>("Story");
    auto* menu = add<game::MainMenuScreen>("Menu");
    add<game::GameplayScreen>("HUD");
    build({"A1", "A2", "A3", "A4"});
    menu->RefreshLevelName();
    // The text counts from 1, so the active index 2 reads "Level 3".
    EXPECT_EQ(menu->selectedLevelText, "Level 3");
    ASSERT_EQ(loadedLevel(), "Room A3");
    // Switched off here so that the reset has to turn it on again.
    story->storyDialogsEnabled = false;

    order->ResetLevelProgress();
    EXPECT_EQ(storedState("A1"), "Active");
    // The reset writes Locked for each later level, even for A4, which had no key before.
    for (const char* room : {"A2", "A3", "A4"}) EXPECT_EQ(storedState(room), "Locked") << room;
    EXPECT_EQ(order->activeLevelIndex, 0);
    EXPECT_EQ(loadedLevel(), "Room A1");
    // The menu is not refreshed by the test this time; the reset has to update its text.
    EXPECT_EQ(menu->selectedLevelText, "Level 1");
    EXPECT_TRUE(game::GameplayScreen::tutorialEnabled);
    EXPECT_TRUE(story->storyDialogsEnabled);
    EXPECT_FALSE(store().hasKey("lastStoryShownOnLevel"));
    EXPECT_EQ(store().getInt("previousScore"), 420);
    EXPECT_EQ(store().getInt("isDiaryButtonActive"), 1);
    EXPECT_EQ(store().getInt("gameCompleted"), 1);
}

TEST_F(LevelOrderTest, QueriesAnswerForEveryIndexAndRoom) {
    storeState("A1", "Completed");
    storeState("A2", "Skipped");
    storeState("A3", "Active");
    build({"A1", "A2", "A3", "B1"});
    using Rooms = game::Constants::Rooms;
    EXPECT_EQ(order->GetLevelState(2), State::Active);
    // This index is one past the last of the four levels. Indexes outside the list, negative ones
    // included, answer Locked instead of reading beyond it.
    EXPECT_EQ(order->GetLevelState(4), State::Locked);
    EXPECT_EQ(order->GetLevelState(-1), State::Locked);
    EXPECT_EQ(order->GetLevelname(3), "Room B1");
    EXPECT_EQ(order->GetLevelname(9), "");
    // Two conventions meet here: ReturnLevelIndex counts from 1 and gives 0 for a room not in the
    // list, while GetCurrentLevelIndexForEvidence counts from 0 and gives -1.
    EXPECT_EQ(order->ReturnLevelIndex(Rooms::B1), 4);
    EXPECT_EQ(order->ReturnLevelIndex(Rooms::R5), 0);
    EXPECT_EQ(order->GetCurrentLevelIndexForEvidence(Rooms::A2), 1);
    EXPECT_EQ(order->GetCurrentLevelIndexForEvidence(Rooms::R5), -1);
    // A skipped level counts as completed here: A1 and A2 make 2.
    EXPECT_EQ(order->CountCompletedLevels(), 2);
    EXPECT_FALSE(order->AreAllLevelsCompleted());
    EXPECT_FALSE(order->AreAllLevelsDone());
    EXPECT_EQ(order->GetIndexOfActiveLevel(), 2);

    const auto& l = order->finalLevels;
    // The neighbours wrap around at both ends of the list. A level that is not in it has no
    // neighbour, so the answer is null.
    EXPECT_EQ(order->GetNextDefaultSingleLevel(l[3].get()), l[0]);
    EXPECT_EQ(order->GetPreviousDefaultSingleLevel(l[0].get()), l[3]);
    EXPECT_EQ(order->GetNextDefaultSingleLevel(l[1].get()), l[2]);
    auto stranger = makeLevel("C1");
    EXPECT_EQ(order->GetNextDefaultSingleLevel(stranger.get()), nullptr);
    EXPECT_EQ(order->GetCurrentLevelIndexNew(stranger.get()), -1);

    order->UnLockAllLevels();
    // Three of the four levels are completed, as the last one stays locked.
    EXPECT_EQ(order->CountCompletedLevels(), 3);
    EXPECT_EQ(order->GetLevelState(3), State::Locked); // all but the last
    EXPECT_EQ(storedState("A3"), "Active");             // in memory only
    order->LockAllLevelsAfterFirst();
    EXPECT_EQ(order->GetIndexOfActiveLevel(), 0);
}

TEST_F(LevelOrderTest, AnEmptyLevelListLoadsNothingAndAnswersSafely) {
    engine::LogCapture log;
    build({});
    EXPECT_TRUE(order->finalLevels.empty());
    EXPECT_EQ(loadedLevel(), "<none>");
    EXPECT_TRUE(log.contains("no level to load"));
    EXPECT_EQ(order->GetLevelState(0), State::Locked);
    // An empty list must answer false, although a plain check that no level is unfinished would be
    // true for it.
    EXPECT_FALSE(order->AreAllLevelsCompleted());
    order->ResetLevelProgress();
    EXPECT_TRUE(log.contains("no levels to reset"));
}

// --- the remote order, through the remote-configuration backend ----------------

TEST_F(LevelOrderTest, TheRemoteOrderIsTakenOncePerInstallAndRebuildsWithoutReloading) {
    // The controller is added before the list is built, and the values are then handed to it
    // directly, without a fetch.
    auto* remote = add<game::FirebaseCustomController>("Remote");
    build({"A1", "A2", "A3"});
    ASSERT_EQ(loadedLevel(), "Room A1");
    // The pointer is kept so that the check further down compares the object itself; a reload of a
    // level with the same name would not pass for it.
    auto loaded = manager->singleLevel;

    // The black list is the first argument and the order the second. A2 is black-listed and the
    // order names both other rooms, so nothing is appended.
    remote->ReadLevelOrder(orderJson("default", {"Room A2"}), orderJson("remote_v1", {"Room A3", "Room A1"}));
    EXPECT_EQ(store().getString("LevelOrderFetched"), "aaa");
    EXPECT_EQ(namesOf(order->finalLevels), (Names{"Room A3", "Room A1"}));
    EXPECT_EQ(store().getString("LevelOrderVersion"), "remote_v1");
    EXPECT_EQ(order->levelOrderName, "remote_v1");
    // Room A1 has moved from index 0 to 1 in the new order and is still the active level.
    EXPECT_EQ(order->activeLevelIndex, 1); // still the level stored Active
    EXPECT_EQ(manager->singleLevel, loaded);

    // A later fetch with another order does not replace it.
    std::string stored = store().getString("DefaultLevelOrder");
    // The marker LevelOrderFetched is already set, so this second order is ignored and both the
    // stored order and its version stay as they were.
    remote->ReadLevelOrder("", orderJson("remote_v2", {"Room A1", "Room A3"}));
    EXPECT_EQ(store().getString("DefaultLevelOrder"), stored);
    EXPECT_EQ(store().getString("LevelOrderVersion"), "remote_v1");
}

TEST_F(LevelOrderTest, ARemoteOrderArrivingDuringPlayLeavesTheFinishOnTheLevelThatWasStarted) {
    auto* remote = add<game::FirebaseCustomController>("Remote");
    build({"A1", "A2", "A3"});
    ASSERT_EQ(loadedLevel(), "Room A1");
    ASSERT_EQ(order->startedLevelIndex, 0);

    // The order moves the room being played behind another.
    remote->ReadLevelOrder("", orderJson("remote_v1", {"Room A2", "Room A1", "Room A3"}));
    ASSERT_EQ(namesOf(order->finalLevels), (Names{"Room A2", "Room A1", "Room A3"}));
    EXPECT_EQ(order->startedLevelIndex, 1) << "the started level's index followed it";

    // The finish is reported without naming a level, so the started index alone decides which one
    // is completed.
    order->LevelFinishedReaction("Finish level", game::CompletionType::Normal);
    seconds(1);
    EXPECT_EQ(storedState("A1"), "Completed");
    EXPECT_NE(storedState("A2"), "Completed") << "not completed in A1's place";
    EXPECT_EQ(order->finalLevels[2]->levelState, game::SingleLevel::LevelState::Active) << "the one after A1 is next";
    int active = 0;
    for (const auto& level : order->finalLevels) active += level->levelState == game::SingleLevel::LevelState::Active;
    EXPECT_LE(active, 1) << "never two levels Active";
}

TEST_F(LevelOrderTest, RemoteValuesThatAreNoLevelListsAreNotStored) {
    auto* remote = add<game::FirebaseCustomController>("Remote");
    // A black list from earlier is in place, so the test also shows that an unreadable value does
    // not overwrite a good one.
    store().setString("DefaultLevelBlackList", orderJson("default", {"Room A3"}));
    build({"A1", "A2", "A3"});
    engine::LogCapture log;
    // Neither value can be read as a level list: the first is not JSON and the second breaks off
    // in the middle.
    remote->ReadLevelOrder("<html>503</html>", "{\"levelNames\": [\"../../etc\"");
    // The marker must stay unset after a rejected value, or the good order further down would be
    // refused as a second one.
    EXPECT_FALSE(store().hasKey("LevelOrderFetched"));
    EXPECT_FALSE(store().hasKey("DefaultLevelOrder"));
    EXPECT_EQ(store().getString("DefaultLevelBlackList"), orderJson("default", {"Room A3"}));
    EXPECT_EQ(namesOf(order->finalLevels), (Names{"Room A1", "Room A2"}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "remote black list is not a level list"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "remote level order is not a level list"));

    // A good value at a later fetch is still taken.
    remote->ReadLevelOrder("", orderJson("remote_v1", {"Room A2", "Room A1"}));
    EXPECT_EQ(namesOf(order->finalLevels), (Names{"Room A2", "Room A1"}));

    // Without a backend the stored order stays in force.
    remote->RemoteConfigUnavailable();
    EXPECT_EQ(namesOf(order->finalLevels), (Names{"Room A2", "Room A1"}));
}

TEST_F(LevelOrderTest, AFetchThroughTheRemoteConfigurationHandsOnItsValues) {
    auto* remote = add<game::FirebaseCustomController>("Remote");
    build({"A1", "A2", "A3"});
    auto& config = *doubles.remoteConfig;

    // The answer is scripted before each fetch. The failed one comes first, to show that it
    // changes nothing and does not block the next.
    config.fetchAnswer = platform::Scripted::failure();
    remote->FetchRemoteConfig();
    frames(2);
    EXPECT_EQ(config.fetchCalls, 1);
    EXPECT_EQ(config.activateCalls, 0) << "nothing to activate after a failed fetch";
    EXPECT_FALSE(store().hasKey("LevelOrderFetched"));
    EXPECT_EQ(namesOf(order->finalLevels), (Names{"Room A1", "Room A2", "Room A3"}));

    config.fetchAnswer = platform::Scripted::success(1);
    // The two keys must match the ones the controller asks for; the order arrives under one and
    // the black list under the other.
    config.remote = {{"level_order_v3", orderJson("remote_v1", {"Room A3", "Room A1"})},
                     {"LevelsBlackListRemoteKey", orderJson("default", {"Room A2"})}};
    remote->FetchRemoteConfig();
    frames(1);
    EXPECT_FALSE(store().hasKey("LevelOrderFetched")) << "the answer is a frame later";
    // The fetch and the activation after it each need time to answer, so the values are looked for
    // several frames later.
    frames(4);
    // The count covers both fetches, so the single activation belongs to the second one.
    EXPECT_EQ(config.activateCalls, 1);
    EXPECT_EQ(store().getString("LevelOrderFetched"), "aaa");
    EXPECT_EQ(namesOf(order->finalLevels), (Names{"Room A3", "Room A1"}));
}
