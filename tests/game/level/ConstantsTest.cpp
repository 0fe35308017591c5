// The process-wide values: the per-install player id and the start values
// that hold until remote configuration changes them.
#include "support/LevelTestUtil.h"

#include <regex>

using namespace level_test;

class ConstantsTest : public LevelFixture {};

TEST_F(ConstantsTest, ThePlayerIdIsMadeOnceAndKeptAcrossRuns) {
    startEngine();
    std::string id = game::Constants::GetMyID();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
    EXPECT_EQ(game::Constants::GetMyID(), id);
    EXPECT_EQ(store().getString("MyID"), id);

    restartEngine();
    EXPECT_EQ(game::Constants::GetMyID(), id);

    store().deleteKey("MyID");
    std::string fresh = game::Constants::GetMyID();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(store().getString("MyID"), fresh);

    store().setString("MyID", "");
    EXPECT_FALSE(game::Constants::GetMyID().empty());
}

TEST(ConstantsDefaultsTest, RemoteSwitchesStartAtTheirBuiltInValues) {
    using game::Constants;
    EXPECT_TRUE(Constants::battlePassEnabled);
    EXPECT_TRUE(Constants::storyEnabled);
    EXPECT_FALSE(Constants::needToUpdate);
    EXPECT_EQ(Constants::oneHintPrice, 100);
    EXPECT_EQ(Constants::defaultLevelOrderVersion, "DefaultLevelOrder");
    EXPECT_EQ(Constants::LevelsOrderRemoteKey, "level_order_v3");
    EXPECT_EQ(engine::enumName(Constants::Rooms::R5), "R5");
    EXPECT_EQ(static_cast<int>(Constants::Rooms::R5), 90);
    EXPECT_EQ(static_cast<int>(Constants::Rooms::B1), 6);
}
