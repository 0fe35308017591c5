// The game's start-up code, run in-process on a fake clock.
#include "ProcessRunner.h"
#include "app/common/GameApp.h"

#include <gtest/gtest.h>

TEST(GameAppTest, StartSceneLoadsAndRunsOnTheFakeClock) {
    TempDir data;
    engine::FakeClock clock;
    app::AppOptions options;
    options.headless = true;
    options.frames = 30;
    options.dataDir = data.path();
    options.contentDir = std::string(DESKBOUND_SOURCE_DIR) + "/content";
    app::GameApp game(options, &clock);
    ASSERT_TRUE(game.start());
    EXPECT_EQ(game.startScene(), "Start");
    EXPECT_NE(game.engine().world().find("UI/DialogCanvas/MainMenu"), nullptr);
    EXPECT_EQ(game.run(), 0);
    EXPECT_EQ(game.framesRun(), 30);
    EXPECT_NEAR(engine::Time::time(), 0.5, 1e-4); // 30 frames of 1/60 s
}
