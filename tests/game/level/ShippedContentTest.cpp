// The game's own content: the level list of every room and a package for
// every holder of every room, so that each room loads to its end.
#include "support/LevelTestUtil.h"

#include "engine/scene/Template.h"
#include "game/level/LevelAssets.h"

#include <algorithm>

using namespace level_test;

// Runs the real level order and level manager on the repository's content folder, so a wrong or
// absent package there fails here. SetUp must set shippedContent before startEngine, as the engine
// is started on it. loadedWithHolders wires a LevelOrder and a LevelManager together, gives the
// manager seven holders and waits for the level list. The tests then set a level, call LoadLevel
// and SoundsForLevelLoaded, and step frames until the started counter, raised by the levelStarted
// listener, shows that the load ended.
class ShippedContentTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        shippedContent = fs::path(DESKBOUND_SOURCE_DIR) / "content";
        startEngine();
    }
    // The level order on the shipped list and a level manager with one
    // holder of every kind, the levels in.
    game::LevelManager* loadedWithHolders() {
        shipped = add<game::LevelOrder>("LevelOrder");
        shipped->levelList = {"Levels/LevelList"};
        auto* manager = add<game::LevelManager>("LevelManager");
        shipped->levelManager = manager;
        // The kinds are the enum values 0 to 6 by cast, so a kind added to AddressableType gets a
        // holder here only when this bound grows with it.
        for (int kind = 0; kind < 7; ++kind) {
            auto* holder = add<game::AddressablesHolder>("Holder");
            holder->type = static_cast<game::AddressablesHolder::AddressableType>(kind);
            manager->holders.push_back(holder);
        }
        game::LevelManager::levelStarted.add([this] { ++started; });
        manager->UISoundsLoaded();
        // The wait is bounded at 30 frames, so a list that never gets ready shows up in the
        // caller's size check and not as a hang.
        for (int i = 0; i < 30 && !shipped->LevelsReady(); ++i) frames(1);
        return manager;
    }

    game::LevelOrder* shipped = nullptr;
    int started = 0;
};

TEST_F(ShippedContentTest, TheLevelListNamesEveryRoomInPlayOrder) {
    auto* order = add<game::LevelOrder>("LevelOrder");
    order->levelList = {"Levels/LevelList"};
    auto* manager = add<game::LevelManager>("LevelManager");
    order->levelManager = manager;
    for (int i = 0; i < 30 && !order->LevelsReady(); ++i) frames(1);
    ASSERT_TRUE(order->LevelsReady());
    // 19 world letters, A to S, with five rooms each.
    ASSERT_EQ(order->finalLevels.size(), 95u);

    const std::string letters = "ABCDEFGHIJKLMNOPQRS";
    for (size_t i = 0; i < 95; ++i) {
        const SingleLevel& level = *order->finalLevels[i];
        // Five rooms share a letter: index 7 gives letters[1], B, and 7 % 5 + 1 = 3, so "Room B3"
        // in world "RoomB" with room value 8.
        char letter = letters[i / 5];
        std::string room = std::string(1, letter) + std::to_string(i % 5 + 1);
        EXPECT_EQ(level.levelName, "Room " + room);
        EXPECT_EQ(level.WorldName(), std::string("Room") + letter);
        EXPECT_EQ(static_cast<int>(level.room), static_cast<int>(i) + 1);
        // Chapters hold 30 levels, and the cap puts the rest in the third: index 29 is chapter 0,
        // 30 is 1, 60 is 2, and 90 is still 2 where plain division gives 3.
        EXPECT_EQ(static_cast<int>(level.levelChapter), static_cast<int>(std::min<size_t>(i / 30, 2))) << level.levelName;
        EXPECT_EQ(level.levelState, i == 0 ? State::Active : State::Locked);
        EXPECT_EQ(level.downloadState, SingleLevel::DownloadState::InBuild);
    }
    EXPECT_EQ(manager->singleLevel, order->finalLevels[0]);
}

TEST_F(ShippedContentTest, EveryRoomLoadsAllItsHolders) {
    game::LevelManager* manager = loadedWithHolders();
    ASSERT_EQ(shipped->finalLevels.size(), 95u);

    engine::LogCapture log;
    for (const auto& level : shipped->finalLevels) {
        // The previous room has to go first, or its children would add to the holder counts
        // checked below.
        manager->DestroyCurrent();
        manager->singleLevel = level;
        manager->LoadLevel(game::LevelManager::TypeOfLoading::ChooseLevel);
        manager->SoundsForLevelLoaded();
        // Read after both load calls, so the start has to come in a later frame; one raised inside
        // those calls would already be counted and the wait would run out.
        int before = started;
        for (int f = 0; f < 120 && started == before; ++f) frames(1);
        ASSERT_EQ(started, before + 1) << level->levelName;
        for (const auto& holder : manager->holders) {
            // Room A1's bar items are one package each.
            const bool perItem = level->levelName == "Room A1" &&
                                 holder->type == game::AddressablesHolder::AddressableType::AssetBarAssets;
            EXPECT_EQ(holder->gameObject()->childCount(), perItem ? 2u : 1u)
                << level->levelName << " " << engine::enumName(holder->type);
        }
    }
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, ""));
}

// The test room is a test level: beside the play order, never in it, and
// loaded with a package for each holder, its bar items one package each.
TEST_F(ShippedContentTest, TheTestRoomLoadsBesideThePlayOrderWithoutAProblem) {
    game::LevelManager* manager = loadedWithHolders();
    ASSERT_EQ(shipped->finalLevels.size(), 95u);
    for (const auto& level : shipped->finalLevels) EXPECT_NE(level->levelName, "Test Room");
    const auto test = shipped->FindTestLevel("Test Room");
    ASSERT_TRUE(test);

    engine::LogCapture log;
    manager->DestroyCurrent();
    manager->singleLevel = test;
    manager->LoadLevel(game::LevelManager::TypeOfLoading::ChooseLevel);
    manager->SoundsForLevelLoaded();
    // No level has been loaded before this one, so the counter is still compared with 0.
    for (int f = 0; f < 120 && started == 0; ++f) frames(1);
    ASSERT_EQ(started, 1);
    // A further second of frames lets messages that come after the start reach the log check
    // below.
    frames(60);
    for (const auto& holder : manager->holders) {
        const bool perItem = holder->type == game::AddressablesHolder::AddressableType::AssetBarAssets;
        EXPECT_EQ(holder->gameObject()->childCount(), perItem ? 2u : 1u) << engine::enumName(holder->type);
    }
    // Stricter than the check over the ordinary rooms: a warning fails here too, and the output
    // names its tag and text.
    for (const engine::LogEntry& e : log.entries())
        EXPECT_EQ(e.level, engine::LogLevel::Info) << e.tag << ": " << e.message;
}
