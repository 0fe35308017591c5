// The battle pass's data and its keeping: the rewards' remote form, the
// track's width, the pass bought through the store and kept across a
// restart, and a loaded cloud save that resets the collected sides.
#include "BattlePassFixture.h"

#include "game/Constants.h"
#include "game/liveops/battlepass/BattlePassKeys.h"
#include "game/economy/BattlePassRewards.h"
#include "game/liveops/battlepass/BattlePassTrack.h"
#include "game/liveops/battlepass/BuyBattlePassDialog.h"
#include "game/startup/save/AndroidCloudSaveLoad.h"
#include "game/startup/save/ProgressRecord.h"

namespace battlepass_test {
namespace {

using game::BattlePassKeys;
using game::BattlePassRewards;
using game::Constants;
using game::DialogIDs;

// Adds nothing to the fixture but a suite name of its own; economy, store(), add(), makeField()
// and the rest come from BattlePassFixture.
class BattlePassRewardsTest : public BattlePassFixture {};

TEST_F(BattlePassRewardsTest, TheRemoteFormRoundTripsAndOverwritesOnlyWhatItHolds) {
    const BattlePassRewards original = economy->battlePassRewards;
    const std::string json = original.GetJson();
    // Pins the layout of the text as well as its content: the list sits under "battlePassRewards",
    // amount comes before itemType, and the item type is written as a number. The first free
    // reward is 10 of item 0.
    EXPECT_NE(json.find("\"battlePassRewards\":[{\"freeRewards\":[{\"amount\":10,\"itemType\":0"), std::string::npos) << json;
    BattlePassRewards read;
    EXPECT_TRUE(read.LoadFromJson(json));
    EXPECT_EQ(read, original);

    BattlePassRewards kept = original;
    // A true result means that nothing was wrong with the text, not that something was read from
    // it.
    EXPECT_TRUE(kept.LoadFromJson(""));
    EXPECT_TRUE(kept.LoadFromJson("{\"other\": 1}"));
    EXPECT_EQ(kept, original) << "an empty text or one without the list changes nothing";

    // The new list has one group with one free reward, item type 3 and amount 2. The group has no
    // "vipRewards" key, which reads as an empty side rather than as an error.
    EXPECT_TRUE(kept.LoadFromJson(R"({"battlePassRewards": [{"freeRewards": [{"itemType": 3, "amount": 2}]}]})"));
    ASSERT_EQ(kept.battlePassRewards.size(), 1u) << "a present list replaces the whole list";
    EXPECT_EQ(kept.battlePassRewards[0].freeRewards, (std::vector<game::RewardableItem::OneReward>{{static_cast<Item>(3), 2}}));
    EXPECT_TRUE(kept.battlePassRewards[0].vipRewards.empty());
}

TEST_F(BattlePassRewardsTest, ABadRemoteFormIsRefusedWithAnErrorAndTheRewardsStay) {
    // One fault per text, from the outside in: no JSON, a root that is no object, a list that is
    // no array, a group that is no object, item type 7, an amount given as text, a side that is no
    // array, and a probability given as text.
    const std::string cases[] = {
        "not json",
        "[1, 2]",
        R"({"battlePassRewards": {"freeRewards": []}})",
        R"({"battlePassRewards": [1]})",
        R"({"battlePassRewards": [{"freeRewards": [{"itemType": 7, "amount": 1}]}]})",
        R"({"battlePassRewards": [{"vipRewards": [{"itemType": 0, "amount": "many"}]}]})",
        R"({"battlePassRewards": [{"freeRewards": {"itemType": 0}}]})",
        R"({"battlePassRewards": [{"freeRewards": [{"itemType": 0, "amount": 5, "probability": "x"}]}]})",
    };
    const BattlePassRewards original = economy->battlePassRewards;
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        engine::LogCapture capture;
        // Loads into the live list rather than a copy, so a reader that filled it while still
        // parsing would be caught by the comparison with the copy taken above.
        EXPECT_FALSE(economy->battlePassRewards.LoadFromJson(text));
        EXPECT_EQ(economy->battlePassRewards, original);
        EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "the rewards stay"));
    }
}

TEST_F(BattlePassRewardsTest, TheTrackWidensByTheScreensAspectRatio) {
    // The third case gives its line as a formula: 1.45 * -1290.1387 + 2793.5798 is about 922.88,
    // so a track of 1000 becomes about 1922.88 wide. At 16:9 the same line gives 500.0 and at 2.0
    // about 213.30. At 1.3 it would give about 1116, but the expected value there is 650, so the
    // line does not reach down that far.
    struct Case {
        float ratio, added;
    } cases[] = {{2.0f, 213.2972f}, {1.3f, 650}, {1.45f, 1.45f * -1290.1387f + 2793.5798f}, {16.0f / 9, 500.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        // Taking off the 1000 passed in leaves the added width. The exact float comparison works
        // because the table holds the same 16.0f / 9; that case may be 10 off, the others 0.01.
        EXPECT_NEAR(game::BattlePassTrack::trackWidth(1000, c.ratio) - 1000, c.added, c.ratio == 16.0f / 9 ? 10 : 0.01);
    }
}

TEST_F(BattlePassRewardsTest, ABoughtPassIsKeptAcrossARestartAndShowsInTheSuccessDialogOnce) {
    game::PurchasableItem pass = economy_test::storeItem("battle_pass", economy_test::Type::DurableInApp, 500, "battle_pass");
    pass.purchaseType = economy_test::Pay::NonConsumable;
    engine::GameObject* buyObject = world().createObject("Buy");
    // The object stays off until the item is assigned, so whatever the dialog does on becoming
    // active already finds its item.
    buyObject->setActive(false);
    auto* buy = buyObject->addComponent<game::BuyBattlePassDialog>();
    buy->battlePassItem = pass;
    buyObject->setActive(true);
    buy->BuyButtonClicked();
    // The click only marks the purchase as pending. The pass itself comes with ItemPurchased
    // below, which stands for the store's answer.
    EXPECT_EQ(store().getInt(BattlePassKeys::kPending, 0), 1);

    EXPECT_TRUE(economy->ItemPurchased(&pass));
    EXPECT_TRUE(Constants::battlePassBought);
    EXPECT_TRUE(store().hasKey(BattlePassKeys::kBought));
    EXPECT_TRUE(economy->inventory.adsAreRemoved);
    EXPECT_EQ(economy->coins, 500) << "the pass's coins, granted as it is paid";
    seconds(1);
    EXPECT_TRUE(wasShown(DialogIDs::SuccessfulPurchaseDialog)) << "started here: shown in the success dialog";

    // Forgets the dialogs seen so far, so the next wasShown speaks of the second grant alone.
    shown.clear();
    // The repeated grant is still accepted with true, though it brings nothing new.
    EXPECT_TRUE(economy->ItemPurchased(&pass)); // a restore
    seconds(1);
    EXPECT_FALSE(wasShown(DialogIDs::SuccessfulPurchaseDialog)) << "a repeated grant shows nothing";
    EXPECT_EQ(economy->coins, 500) << "and brings no coins";

    restartEngine();
    // The bought flag is static and would outlive the engine. It has to be seen false here, or the
    // true after build() would not prove that the flag came from the store.
    game::resetGameState();
    EXPECT_FALSE(Constants::battlePassBought);
    build();
    EXPECT_TRUE(Constants::battlePassBought) << "read from the settings store at start";
}

TEST_F(BattlePassRewardsTest, ALoadedCloudSaveReplacesTheCollectedSides) {
    // Marks both sides of each level as collected but leaves the double-free keys unset, so the
    // load has to remove keys as well as write new ones.
    for (int i = 0; i < kLevels; ++i) {
        store().setString(BattlePassKeys::freeCollected(i), "aaa");
        store().setString(BattlePassKeys::vipCollected(i), "aaa");
    }
    auto* cloud = add<game::AndroidCloudSaveLoad>("Cloud");
    game::ProgressRecord record;
    record.battlePassBought = true;
    record.battlePassFreeCollected = std::vector<std::int32_t>{2};
    // An empty list is a present value: it says that no vip side was collected and clears them
    // all.
    record.battlePassVipCollected = std::vector<std::int32_t>{};
    record.battlePassDoubleFreeCollected = std::vector<std::int32_t>{2};
    cloud->LoadBattlePassProgress(record);
    for (int i = 0; i < kLevels; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store().hasKey(BattlePassKeys::freeCollected(i)), i == 2);
        EXPECT_EQ(store().hasKey(BattlePassKeys::doubleFree(i)), i == 2);
        EXPECT_FALSE(store().hasKey(BattlePassKeys::vipCollected(i)));
    }
    EXPECT_TRUE(Constants::battlePassBought);
    // Levels 0 to 2 are finished, so only the stored keys decide between collected (2) and open to
    // collect (3). Field 2 has its free key back but no vip key; field 1 has lost its free key.
    setStates({LevelState::Completed, LevelState::Completed, LevelState::Completed});
    BattlePassField* f = makeField(2);
    EXPECT_EQ(f->freeState, 2);
    EXPECT_EQ(f->vipState, 3);
    EXPECT_EQ(makeField(1)->freeState, 3) << "a side the save did not hold can be collected again";
}

} // namespace
} // namespace battlepass_test
