// A fresh start to the first room, in-process on a fake clock with the test
// server on: the frames from launch to "level loaded", and Room A1's objects
// tagged for a driver in the frame the level loads, then found on the wire.
#include "ProcessRunner.h"
#include "app/common/GameApp.h"
#include "driver/CorvaneTestClient.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/GameState.h"
#include "game/level/LevelManager.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/testing/server/CorvaneServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// Launch to "level loaded" on a fresh data folder: the loading scene's
// chain, the main scene, the level list, the room's content (one frame) and
// the pack states answered and the room's sounds. It was 38 when each
// content holder and each object took frames of their own.
constexpr int64_t kFramesToFirstRoom = 19;

class FirstRoomStartTest : public ::testing::Test {
protected:
    void TearDown() override {
        game_.reset();
        game::resetGameState();
    }

    // Starts the game and runs frames until Room A1 has loaded; the frame it loaded in.
    int64_t startToFirstRoom() {
        app::AppOptions options;
        options.headless = true;
        options.dataDir = data_.path();
        options.contentDir = std::string(DESKBOUND_SOURCE_DIR) + "/content";
        options.testServerPort = 0;
        game_ = std::make_unique<app::GameApp>(options, &clock_);
        game::LevelManager::levelStarted.add([this] {
            if (loadedAt_ < 0) loadedAt_ = engine::Time::frameCount();
        });
        if (!game_->start()) return -1;
        for (int i = 0; i < 600 && loadedAt_ < 0; ++i) frame();
        return loadedAt_;
    }
    // A frame after the workers' work is in (clips decoded, files read), so
    // the count is that of a machine that keeps up.
    void frame() {
        game_->engine().loop().workers().waitIdle();
        game_->frame();
    }

    int64_t loadedAt_ = -1;
    test_support::TempDir data_;
    engine::FakeClock clock_;
    std::unique_ptr<app::GameApp> game_;
};

TEST_F(FirstRoomStartTest, AFreshStartReachesRoomA1InAFewFramesWithItsObjectsTaggedAsItLoads) {
    engine::LogCapture log;
    const int64_t loadedAt = startToFirstRoom();
    ASSERT_GT(loadedAt, 0) << "Room A1 did not load";
    EXPECT_LE(loadedAt, kFramesToFirstRoom);
    EXPECT_EQ(engine::Time::frameCount(), loadedAt); // no frame ran after the load
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "level loaded: Room A1 at frame " + std::to_string(loadedAt)));

    // Tagged in the frame the level loaded, before any rescan.
    for (const char* id : {"lamp", "door", "drawer", "painting"})
        EXPECT_TRUE(game::testing::CorvaneIdRegistry::exists(id)) << id;

    // The first object tree a driver is sent lists them: it is answered
    // frames before the tagger's first rescan (a second of game time).
    ASSERT_NE(game_->testServer(), nullptr);
    auto client = driver::CorvaneTestClient::Connect("127.0.0.1", game_->testServer()->listeningPort());
    client->setPump([this] { game_->frame(); });
    const game::testing::ObjectTreeResponse tree = client->GetObjectTree();
    const int64_t answeredAt = engine::Time::frameCount();
    EXPECT_LT(engine::Time::time(), 1.0) << "answered at frame " << answeredAt << ", after a rescan";
    for (const std::string id : {"lamp", "door", "drawer", "painting"}) {
        // A registry key is the id, or ends in "--" and the id, as a driver matches it.
        const std::string dashed = "--" + id;
        const bool listed = std::any_of(tree.objects.begin(), tree.objects.end(), [&](const game::testing::ObjectInfo& o) {
            return o.id == id || (o.id.size() > dashed.size() && o.id.ends_with(dashed));
        });
        EXPECT_TRUE(listed) << id << " is not in the tree answered at frame " << answeredAt;
    }
    EXPECT_NO_THROW(client->AssertVisible("lamp"));
    EXPECT_NO_THROW(client->AssertVisible("door"));
}

} // namespace
