// The process-wide values: the per-install player id and the start values
// that hold until remote configuration changes them.
#include "support/LevelTestUtil.h"

#include "engine/util/Guid.h"
#include "game/level/LevelStatics.h"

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

    // A stored id is kept as it is, whatever its form.
    store().setString("MyID", "0A1B2C3D-legacy");
    EXPECT_EQ(game::Constants::GetMyID(), "0A1B2C3D-legacy");
}

TEST_F(ConstantsTest, ANewPlayerIdDoesNotComeFromTheLevelsRandomSource) {
    startEngine();
    // Whatever the gameplay source holds, a fresh id is not drawn from it.
    game::levelStatics.random = engine::Random(1);
    engine::Random copy(1);
    store().deleteKey("MyID");
    const std::string id = game::Constants::GetMyID();
    EXPECT_NE(id, engine::Guid::newV4(copy).toString());
    EXPECT_EQ(*game::levelStatics.random, engine::Random(1)) << "the gameplay source was not drawn from";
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
