// Grants, spends and counters of the economy manager.
#include "EconomyFixture.h"

#include "game/ads/AdsManager.h"
#include "game/shop/CoinsShopCard.h"
#include "game/wheel/WheelStatics.h"

using namespace economy_test;

namespace {

using EconomyManagerTest = EconomyFixture;

// RewardItem must work through the whole list: one error for the refused entry, and one refresh
// for the bundle rather than one per grant.
TEST_F(EconomyManagerTest, ARewardBundleGrantsEveryEntryLogsItsEarningAndRefreshesOnce) {
    int refreshes = 0;
    economy->refreshInventory.add([&] { ++refreshes; });
    RewardableItem bundle;
    // Energy is the entry that cannot be granted and it stands before Hints, so a loop that
    // stopped at the refusal would leave hints at 0.
    bundle.rewards = {{EconomyItemType::Coins, 50}, {EconomyItemType::Energy, 9}, {EconomyItemType::Hints, 2}};
    economy->RewardItem(bundle, "free", "level_complete");
    EXPECT_EQ(economy->coins, 50);
    EXPECT_EQ(economy->hints, 2) << "entries after one that cannot be granted are still granted";
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "cannot be granted"));
    const platform::RecordedEvent* earned = doubles.analytics->last("economy_earn_virtual_currency");
    ASSERT_TRUE(earned);
    // The bundle sets no id, and its earning is logged as in_app and new_special_offer, not under
    // the "free" and "level_complete" passed to RewardItem.
    EXPECT_EQ(earned->text("source"), "in_app");
    EXPECT_EQ(earned->text("placement"), "new_special_offer");
    EXPECT_EQ(doubles.analytics->last("economy_help_earned")->text("placement_id"), "reward_item");
}

// Id and amount together pick the logged source: level_finished_reward logs free for 30,
// rewarded_video for 60 and nothing for 45. The second row also shows that the case of the id does
// not matter. For spin_reward_4 the amount stays at 200 and the wheel's payment decides.
TEST_F(EconomyManagerTest, TheCoinEarningOfABundleFollowsItsId) {
    struct Case {
        const char* id;
        int amount;
        const char* source; // nullptr: nothing logged
        const char* placement;
        const char* wheelPaidBy = ""; // how the wheel's spin was paid
    } cases[] = {
        {"level_finished_reward", 30, "free", "on_level_complete"},
        {"Level_Finished_Reward", 60, "rewarded_video", "on_level_complete"},
        {"level_finished_reward", 45, nullptr, nullptr},
        {"level_skipped_reward", 10, "free", "on_level_complete"},
        {"tutorial_finished_reward", 10, "free", "on_tutorial_finished"},
        {"free_coins_reward_1", 10, "free", "on_notification"},
        {"daily_spin_reward_2", 10, "free", "on_daily_reward"},
        {"spin_reward_4", 200, "free", "on_daily_reward", "free"},
        {"spin_reward_4", 200, "rewarded_video", "on_daily_reward", "rewarded_video"},
        {"something_else", 10, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.amount));
        // last() would otherwise find the event of the row before, and the rows that expect no
        // event would fail.
        doubles.analytics->events.clear();
        // The wheel's state is shared by the whole program, so every row sets it, if only to the
        // empty default; a spin row would otherwise pass its value on.
        game::wheelStatics.dailyRewardFreeOrVideo = c.wheelPaidBy;
        // The balance grows from row to row, so the grant is measured as a difference.
        const int before = economy->coins;
        RewardableItem bundle{{{EconomyItemType::Coins, c.amount}}, c.id};
        economy->RewardItem(bundle, "free", "level_complete");
        EXPECT_EQ(economy->coins, before + c.amount) << "granted either way";
        const platform::RecordedEvent* earned = doubles.analytics->last("economy_earn_virtual_currency");
        // This catches a lost event as well as an unexpected one, and it ends the test before a
        // null event could be read.
        ASSERT_EQ(earned != nullptr, c.source != nullptr);
        // Rows without an event stop here, because their source and placement are null and cannot
        // be compared as text.
        if (!earned) continue;
        EXPECT_EQ(earned->text("source"), c.source);
        EXPECT_EQ(earned->text("placement"), c.placement);
    }
}

// There are two sets of counters: Setup starts the per-level ones again, while the live-event ones
// run on until they are reset by their own call. Three skips, a Setup and one more skip give 1 for
// the level and 4 for the live event.
TEST_F(EconomyManagerTest, SpendsCountPerLevelAndTheLiveEventCountsGoOn) {
    economy->inventory.hintsBalance = 0;
    economy->SpendHint();
    EXPECT_EQ(economy->numberOfHintsOnLevel, 0) << "nothing to spend, nothing counted";
    // The refused spend must not even create the stored counter, so the missing key is checked
    // rather than a value of 0.
    EXPECT_FALSE(store().hasKey("number_Of_Hints_During_Live_Event"));
    // Four skips cover the three spends before Setup and the one after it.
    economy->inventory.skipsBalance = 4;
    for (int i = 0; i < 3; ++i) economy->SpendSkipMG();
    economy->Setup();
    economy->SpendSkipMG();
    EXPECT_EQ(doubles.analytics->last("economy_help_used")->number("help_count"), 1) << "a new level counts its mini-game skips anew";
    EXPECT_EQ(economy->GetNumberOfMGSkipsOnLevel(), 1);
    EXPECT_EQ(economy->GetNumberOfMinigameSkipsUsedDuringLiveEvent(), 4);
    // A mini-game skip counts in both live-event totals, so this one is 4 as well.
    EXPECT_EQ(economy->GetNumberOfSkipsUsedDuringLiveEvent(), 4);
    economy->ResetLiveEventAnalyticsVariables();
    EXPECT_EQ(economy->GetNumberOfSkipsUsedDuringLiveEvent(), 0);
}

// The hints fall to zero twice here. The second fall is recorded under keys of its own with a 2 in
// their names, while the hint_zero marker stays at one.
TEST_F(EconomyManagerTest, HintZeroAndCoinsZeroAreSentOncePerInstallation) {
    // No coins are spent in this test, yet the coins_zero marker is expected below: a balance of
    // 50 already counts as zero for coins.
    economy->inventory.coinsBalance = 50;
    economy->inventory.hintsBalance = 1;
    economy->SpendHint();
    economy->inventory.AddHints(1);
    economy->CheckInventoryForZeroLogs();
    EXPECT_TRUE(store().hasKey("can_log_zero_hints_2")) << "climbed back above zero";
    // The balance goes from 1 back to 0; this is the fall that must not send the marker again.
    economy->SpendHint();
    EXPECT_TRUE(store().hasKey("zero_hints_2_log"));
    EXPECT_EQ(log.count("marker zero hint_zero"), 1u);
    EXPECT_EQ(log.count("marker zero coins_zero"), 1u);
}

// All five adds come before any time passes, and the log goes out within the 1.2 seconds after
// them. A log for each add would give five events, with 10, 20, 30, 40 and 50 coins.
TEST_F(EconomyManagerTest, ABurstOfAddsSendsOneBalanceLogWithTheLastBalances) {
    for (int i = 0; i < 5; ++i) economy->inventory.AddCoins(10);
    seconds(1.2);
    ASSERT_EQ(doubles.analytics->count("economy_balance"), 1u);
    EXPECT_EQ(doubles.analytics->last("economy_balance")->number("coins"), 50);
}

TEST_F(EconomyManagerTest, CoinPurchasesPayTheirPriceAndGrantAtOnce) {
    // 350 pays the price of 300 once and leaves 50, so the second purchase of the same item must
    // fail without touching coins or hints.
    economy->inventory.coinsBalance = 350;
    EXPECT_TRUE(economy->PurchaseItem(coinItem(Type::Hints, 3, 300)));
    EXPECT_EQ(economy->coins, 50);
    EXPECT_EQ(economy->hints, 3);
    // This counter holds the coins spent on the level, not the balance, which is 50 by now.
    EXPECT_EQ(economy->numberOfCoinsOnLevel, 300);
    EXPECT_EQ(economy->grants.back().source, "coins");
    EXPECT_EQ(economy->grants.back().placement, "shop");
    EXPECT_FALSE(economy->PurchaseItem(coinItem(Type::Hints, 3, 300))) << "not enough coins";
    EXPECT_EQ(economy->hints, 3);
    // The test makes no save call, so the purchase itself has to bring the stored balance to 50.
    EXPECT_EQ(storedCoins(), 50);
}

TEST_F(EconomyManagerTest, BalancesOfOtherTypesAreCheckedCasesNotErrors) {
    // Even a need of 0 is not met by a kind without a balance; it is not treated as a balance of
    // zero.
    EXPECT_FALSE(economy->HasBalance(Type::SpecialOffer, 0));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "HasBalance: type SpecialOffer has no balance"));
    EXPECT_EQ(economy->GetBalance(Type::DurableInApp), 0);
    PurchasableItem offer = storeItem("x", Type::SpecialOffer_NewSystem, 0);
    economy->ItemPurchased(&offer);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "cannot be granted here"));
    economy->inventory.coinsBalance = 5;
    // A balance equal to the amount is enough.
    EXPECT_TRUE(economy->HasBalance(Type::Coins, 5));
}

// The rows build on each other and must run in this order: the first video row collects the
// doubled reward of field 0, and the next row relies on that having been remembered.
TEST_F(EconomyManagerTest, BattlePassFieldsGrantTheirListAndAVideoRewardOnce) {
    auto* ads = add<game::AdsManager>("Ads");
    // One field with two lists: the first is free, with 20 coins and a hint, the second is
    // premium, with two skips.
    economy->battlePassRewards.battlePassRewards = {{{{EconomyItemType::Coins, 20}, {EconomyItemType::Hints, 1}}, {{EconomyItemType::Skips, 2}}}};
    struct Case {
        const char* name;
        std::function<void()> collect;
        int coins, hints, skips; // added
    } cases[] = {
        {"the free list", [&] { economy->RewardBattlePassField(0, false); }, 20, 1, 0},
        {"the premium list", [&] { economy->RewardBattlePassField(0, true); }, 0, 0, 2},
        {"the doubling video: one more free list",
         [&] {
             ads->InitializeAds();
             seconds(2.5); // the ads start and their units get wrappers
             ads->RequestVideo("BattlePass");
             frames(2);
             economy->ShowBattlePassVideoFreeReward(0, true);
         },
         20, 1, 0},
        {"the doubling video again: nothing",
         [&] {
             // Both ways to the reward are tried, asking for the video and reporting it as
             // watched, and neither may grant a second time.
             economy->ShowBattlePassVideoFreeReward(0, true);
             economy->BattlePassRewardedVideoWatched();
         },
         0, 0, 0},
        {"a field that does not exist", [&] { economy->RewardBattlePassField(3, false); }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int coins = economy->coins, hints = economy->hints, skips = economy->skips;
        c.collect();
        // Gives a grant that arrives with a later frame time to land before the balances are
        // compared.
        frames(2);
        EXPECT_EQ(economy->coins - coins, c.coins);
        EXPECT_EQ(economy->hints - hints, c.hints);
        EXPECT_EQ(economy->skips - skips, c.skips);
    }
    // 20 coins from the free list and 20 from the video; the repeated video and the field that
    // does not exist add nothing.
    EXPECT_EQ(economy->numberOfCoinsRecivedOnLevel, 40);
    EXPECT_TRUE(store().hasKey("BattlePassDoubleFreeCollected0"));
    game::EconomyConstants::battlePassActiveFieldID = 0;
    ASSERT_TRUE(economy->ReturnBpFreeReward(true));
    // True picks the premium list, which has one entry; the free list would give a size of 2.
    EXPECT_EQ(economy->ReturnBpFreeReward(true)->size(), 1u);
    // Index 1 is past the only field, and the result is empty instead of another field's list.
    game::EconomyConstants::battlePassActiveFieldID = 1;
    EXPECT_FALSE(economy->ReturnBpFreeReward(false));
}

TEST_F(EconomyManagerTest, AnAdRemovingItemIsStoredBeforeItsDialogShows) {
    PurchasableItem item = storeItem("coins_ads", Type::Coins, 100);
    item.removeAds = true;
    // Ads count as removed only at the places listed here, which is why LevelEnd still answers
    // false below.
    economy->removedLocations = {"GameScreen"};
    economy->ItemPurchased(&item);
    EXPECT_TRUE(economy->DidUserRemoveAds("GameScreen"));
    EXPECT_FALSE(economy->DidUserRemoveAds("LevelEnd"));
    // No frame has run since the purchase, so the record must have been written inside
    // ItemPurchased. The removal is kept even if the game ends before the dialog appears.
    EXPECT_NE(store().getString(game::UserInventory::kKey).find("\"adsAreRemoved\":true"), std::string::npos);
    EXPECT_FALSE(wasShown(game::DialogIDs::SuccessfulPurchaseDialog)) << "the dialog comes after the debounce";
}

TEST_F(EconomyManagerTest, DurableCardsJoinWhileAdsShowAndAllHideWhenAdsAreRemoved) {
    // A shown card of a durable item and a card of coins: only the first joins.
    auto card = [this](const std::string& name, Pay pay) {
        auto* c = world().createObject(name)->addComponent<game::CoinsShopCard>();
        // The type is set before the first frame runs, and joining is checked only after that
        // frame.
        c->purchasableItem.purchaseType = pay;
        return c;
    };
    game::CoinsShopCard* durable = card("NoAdsCard", Pay::NonConsumable);
    game::CoinsShopCard* coins = card("CoinsCard", Pay::Consumable);
    frames(1);
    ASSERT_EQ(economy->durableCards.size(), 1u);
    EXPECT_EQ(economy->durableCards[0].get(), durable);

    PurchasableItem removeAds = storeItem("remove_ads", Type::DurableInApp, 0);
    removeAds.purchaseType = Pay::NonConsumable;
    economy->ItemPurchased(&removeAds);
    // No frame runs between the purchase and this check: the cards that joined are hidden within
    // ItemPurchased.
    EXPECT_FALSE(durable->gameObject()->activeSelf()) << "ads are removed: the durable card hides";
    EXPECT_TRUE(coins->gameObject()->activeSelf());

    game::CoinsShopCard* late = card("LateCard", Pay::NonConsumable);
    frames(1);
    EXPECT_FALSE(late->gameObject()->activeSelf()) << "a durable card made after the removal hides at once";
    // The size stays 1 because the first card remains in the list although it is hidden.
    EXPECT_EQ(economy->durableCards.size(), 1u) << "and does not join";
}

} // namespace
