// The shipped battle-pass dialogs in the start scene: the track holds one
// field per level of the level list, numbered for the driver, with the
// rewards of the economy's list, and the states of the played levels. With
// DESKBOUND_WRITE_UI_SCREENSHOTS=1 it writes docs/screenshots/battle-pass-track.png.
#include "support/LevelTestUtil.h"

#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/economy/EconomyManager.h"
#include "game/level/LevelOrder.h"
#include "game/liveops/battlepass/BattlePassField.h"
#include "game/liveops/battlepass/BattlepassCurrentStateDialog.h"
#include "game/testing/ids/CorvaneTestId.h"
#include "game/ui/UIManager.h"

#include <cstdlib>
#include <filesystem>

namespace {

using game::DialogIDs;
using LevelState = game::SingleLevel::LevelState;

constexpr const char* kTrack = "UI/DialogCanvas/BattlepassCurrentStateDialog/Frame/Panel/Box/Scroll/Track";

class BattlePassSceneTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        engine::Screen::setSize(1920, 1080);
        startShippedFirstRoom();
    }
    engine::GameObject* at(const std::string& path) const {
        engine::GameObject* root = engine->world().find("UI/DialogCanvas");
        return root ? root->findChild(path.substr(std::string("UI/DialogCanvas/").size())) : nullptr;
    }
};

TEST_F(BattlePassSceneTest, TheTrackHasAFieldPerLevelWithItsRewardsAndStates) {
    game::LevelOrder* order = game::LevelOrder::instance.get();
    ASSERT_TRUE(order);
    const int levels = order->defaultLevels.Length();
    ASSERT_GT(levels, 3);
    ASSERT_EQ(game::EconomyManager::instance->battlePassRewards.battlePassRewards.size(), static_cast<size_t>(levels))
        << "one reward group per level";
    order->finalLevels[0]->levelState = LevelState::Completed;
    order->finalLevels[1]->levelState = LevelState::Skipped;
    order->finalLevels[2]->levelState = LevelState::Active;
    order->activeLevelIndex = 2;
    store().setString("BattlePassFreeCollected0", "aaa");

    game::UIManager::Show(DialogIDs::BattlepassCurrentStateDialog);
    seconds(0.5);
    engine::GameObject* track = at(kTrack);
    ASSERT_TRUE(track && track->activeInHierarchy());
    ASSERT_EQ(static_cast<int>(track->childCount()), levels + 1) << "one field per level and the marker";
    auto field = [&](int i) { return track->child(static_cast<size_t>(i))->getComponent<game::BattlePassField>(); };
    ASSERT_TRUE(field(levels - 1));
    EXPECT_EQ(field(levels - 1)->levelId, levels - 1);
    EXPECT_EQ(track->child(static_cast<size_t>(levels - 1))->name(), "Field" + std::to_string(levels - 1));
    auto testIdOf = [&](int i) {
        return track->child(static_cast<size_t>(i))->findChild("Free")->getComponent<game::testing::CorvaneTestId>()->testId;
    };
    EXPECT_EQ(testIdOf(0), "BattlePassTrackFree_0");
    EXPECT_EQ(testIdOf(7), "BattlePassTrackFree_7");
    EXPECT_EQ(field(0)->freeState, 2);
    EXPECT_EQ(field(1)->freeState, 3);
    EXPECT_EQ(field(1)->vipState, 5);
    EXPECT_FLOAT_EQ(field(0)->fillAmount(), 1);
    EXPECT_EQ(field(2)->freeState, 0);
    EXPECT_EQ(field(0)->fieldSetRewardFree->rewardAmounts[0]->text, "x25");
    EXPECT_TRUE(field(1)->gameObject()->activeSelf());
    EXPECT_FALSE(field(levels - 1)->gameObject()->activeSelf()) << "fields far from the view are off";

    if (std::getenv("DESKBOUND_WRITE_UI_SCREENSHOTS")) {
        engine::SoftwareRenderer renderer;
        renderer.attach(engine->loop());
        frames(2);
        EXPECT_TRUE(renderer.writePng(std::filesystem::path(DESKBOUND_SOURCE_DIR) / "docs/screenshots/battle-pass-track.png"));
        renderer.detach();
    }
    // The collect button of the second field pays its free reward.
    const int coins = game::EconomyManager::instance->coins;
    field(1)->bottomButton->press();
    frames(2);
    EXPECT_EQ(game::EconomyManager::instance->coins, coins + 30);
    EXPECT_EQ(field(1)->freeState, 2);
    game::UIManager::Close(DialogIDs::BattlepassCurrentStateDialog);
    seconds(0.5);
}

} // namespace
