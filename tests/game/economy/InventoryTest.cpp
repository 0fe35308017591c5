// The player's record: spends never overdraw, every change is stored at
// once and survives a restart, first-start defaults, unreadable records,
// and the zero-balance analytics.
#include "EconomyFixture.h"

using namespace economy_test;

namespace {

class InventoryTest : public EconomyFixture {
protected:
    // Goes through the economy pointer on every call, because a restart puts a new economy in its
    // place and a kept reference would point into the old one.
    game::UserInventory& inv() { return economy->inventory; }
};

TEST_F(InventoryTest, SpendsTakeExactlyTheBalanceAndNeverMore) {
    struct Case {
        const char* name;
        std::function<bool(game::UserInventory&, int)> spend;
        // A pointer to member lets one loop body set and read whichever balance the row is about.
        int game::UserInventory::*balance;
    } cases[] = {
        {"coins", [](game::UserInventory& i, int n) { return i.TryToSpendCoins(n, "hint_pack_3"); }, &game::UserInventory::coinsBalance},
        {"hints", [](game::UserInventory& i, int n) { return i.TryToSpendHints(n); }, &game::UserInventory::hintsBalance},
        {"skips", [](game::UserInventory& i, int n) { return i.TryToSpendSkips(n); }, &game::UserInventory::skipsBalance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inv().*c.balance = 3;
        // Writing the field directly does not store it, so the record is saved by hand to give the
        // refused spend something to be compared with.
        inv().SaveInventory();
        const std::string stored = store().getString(game::UserInventory::kKey);
        const auto events = doubles.analytics->events.size();
        // 4 out of 3 is refused as a whole; the 3 that are there are not taken in part.
        EXPECT_FALSE(c.spend(inv(), 4));
        EXPECT_EQ(inv().*c.balance, 3);
        EXPECT_EQ(store().getString(game::UserInventory::kKey), stored) << "nothing stored";
        EXPECT_EQ(doubles.analytics->events.size(), events) << "nothing sent";
        EXPECT_TRUE(c.spend(inv(), 3));
        EXPECT_EQ(inv().*c.balance, 0);
        // The balance is 0 here, and subtracting -1 would turn it into 1.
        EXPECT_FALSE(c.spend(inv(), -1)) << "a negative spend is no add";
    }
}

// 250 coins added and 50 spent leave the 200 expected after the restart.
TEST_F(InventoryTest, EveryPaidChangeIsStoredAndSurvivesARestart) {
    inv().AddCoins(250);
    inv().AddHints(2, "in-app", "shop");
    inv().TryToSpendCoins(50, "hint_pack_3");
    // A plain field write, unlike the calls above; it comes before RefreshInventoryAfterSave so
    // that the flag is in the record when the engine restarts.
    inv().adsAreRemoved = true;
    economy->ItemPurchased(nullptr); // logged, grants nothing
    economy->RefreshInventoryAfterSave();
    // Has to be asked before the restart, while the store still belongs to the run that made the
    // changes.
    EXPECT_FALSE(store().hasPendingChanges()) << "written, not only queued";
    restartEngine();
    build();
    EXPECT_EQ(economy->coins, 200);
    EXPECT_EQ(economy->hints, 2);
    EXPECT_TRUE(economy->inventory.adsAreRemoved);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "ItemPurchased called with NULL item!"));
}

TEST_F(InventoryTest, AFirstStartTakesTheDefaultsAndALaterStartKeepsTheStoredRecord) {
    restartEngine();
    // With a stored record in place the defaults would not be used, so the key goes before the
    // economy is created.
    store().deleteKey(game::UserInventory::kKey);
    store().save();
    ui = add<game::UIManager>("UI");
    economy = world().createObject("Economy")->addComponent<game::EconomyManager>();
    economy->inventory = game::UserInventory{};
    // Must be set before the frames below, in which the economy starts and loads its record.
    economy->userInventoryDefaultsJson = R"({"coinsBalance": 500})";
    frames(2);
    EXPECT_EQ(economy->coins, 500);
    EXPECT_EQ(economy->hints, 10) << "the record's own values stay";
    EXPECT_EQ(economy->inventory.zeroCoinsValue, 200);
    EXPECT_EQ(storedCoins(), 500) << "the first record is stored";

    // 501 differs from the default of 500, so the next start shows which of the two was used.
    economy->inventory.AddCoins(1);
    restartEngine();
    economy = world().createObject("Economy")->addComponent<game::EconomyManager>();
    economy->userInventoryDefaultsJson = R"({"coinsBalance": 500})";
    frames(2);
    EXPECT_EQ(economy->coins, 501) << "the stored record wins";
}

// The remote default record of a first start arrives after the economy has
// stored its own first record: it still applies, unless the record is of an
// earlier run or the player has changed it since.
TEST_F(InventoryTest, ALaterRemoteDefaultAppliesOnlyToThisRunsUnchangedFirstRecord) {
    // Starts with no record and no default text. After the two frames the economy has stored a
    // record made of its own values, and this is the state in which a remote default arrives.
    const auto firstStart = [this] {
        restartEngine();
        store().deleteKey(game::UserInventory::kKey);
        store().save();
        economy = world().createObject("Economy")->addComponent<game::EconomyManager>();
        economy->inventory = game::UserInventory{};
        frames(2);
    };
    firstStart();
    EXPECT_EQ(storedCoins(), 0) << "the economy's own first record";
    economy->inventory.LoadInventory(R"({"coinsBalance": 500})");
    EXPECT_EQ(economy->coins, 500) << "the remote record arrived";
    EXPECT_EQ(economy->hints, 10) << "the keys it lacks stay";
    EXPECT_EQ(storedCoins(), 500);
    economy->inventory.LoadInventory(R"({"coinsBalance": 500})");
    EXPECT_EQ(economy->coins, 500) << "a second read changes nothing";

    restartEngine();
    economy = world().createObject("Economy")->addComponent<game::EconomyManager>();
    frames(2);
    // The stored record now comes from an earlier run, so the 900 must be ignored although the
    // player has changed nothing in this run.
    economy->inventory.LoadInventory(R"({"coinsBalance": 900})");
    EXPECT_EQ(economy->coins, 500) << "a later start keeps the stored record";

    firstStart();
    // One added hint is enough to make the whole record the player's own: hints go from 10 to 11,
    // and the remote coins are then refused even though the coins were not touched.
    economy->inventory.AddHints(1);
    economy->inventory.LoadInventory(R"({"coinsBalance": 500})");
    EXPECT_EQ(economy->coins, 0) << "the player's own change comes first";
    EXPECT_EQ(economy->hints, 11);
}

TEST_F(InventoryTest, AnUnreadableRecordIsLoggedAndNeitherItNorTheBalancesAreLost) {
    inv().AddCoins(40);
    // Replaces the good record with its 40 coins by text that cannot be parsed.
    store().setString(game::UserInventory::kKey, "{not json");
    store().save();
    restartEngine();
    economy = world().createObject("Economy")->addComponent<game::EconomyManager>();
    // 7 is neither the 40 from before nor the 0 of a new record, so it shows that the failed load
    // left the balance alone.
    economy->inventory.coinsBalance = 7;
    frames(2);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "the stored inventory is unreadable"));
    EXPECT_EQ(economy->coins, 7) << "the values in hand stay";
    EXPECT_EQ(store().getString(game::UserInventory::kKey), "{not json") << "the stored text is kept for repair";
    // Valid JSON that is not an object is refused as well.
    EXPECT_FALSE(economy->inventory.LoadFromJson("[1, 2]"));
    EXPECT_TRUE(economy->inventory.LoadFromJson(R"({"hintsBalance": "three", "skipsBalance": 4})"));
    EXPECT_EQ(economy->skips, 4) << "a field of the wrong kind is skipped, the others read";
}

// The coins count as used up below 200: 350 less 200 leaves 150. With hints left that is "coins",
// without them "all". The last hint gives "hint" while 300 coins remain but "all" with 100. The
// last skip gives "skip" with two hints left, even at 0 coins.
TEST_F(InventoryTest, SpendingToZeroSendsTheZeroEventThatFitsTheOtherBalances) {
    struct Case {
        const char* name;
        int coins, hints, skips;
        std::function<void(game::UserInventory&)> spend;
        const char* helpType;
    } cases[] = {
        {"coins below 200 with hints left", 350, 3, 0, [](auto& i) { i.TryToSpendCoins(200, "x"); }, "coins"},
        {"coins below 200 with nothing left", 350, 0, 0, [](auto& i) { i.TryToSpendCoins(200, "x"); }, "all"},
        {"the last hint with coins", 300, 1, 0, [](auto& i) { i.TryToSpendHints(1); }, "hint"},
        {"the last hint without", 100, 1, 0, [](auto& i) { i.TryToSpendHints(1); }, "all"},
        {"the last skip with hints", 0, 2, 1, [](auto& i) { i.TryToSpendSkips(1); }, "skip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inv().coinsBalance = c.coins;
        inv().hintsBalance = c.hints;
        inv().skipsBalance = c.skips;
        // Cleared after the balances are set and right before the spend, so the one event counted
        // below belongs to this spend.
        doubles.analytics->events.clear();
        c.spend(inv());
        ASSERT_EQ(doubles.analytics->count("engage_zero_helps"), 1u);
        EXPECT_EQ(doubles.analytics->last("engage_zero_helps")->text("help_type"), c.helpType);
    }
    // The coins spent event carries what they were spent on and the amount.
    inv().coinsBalance = 500;
    inv().TryToSpendCoins(120, "hint_pack_3");
    const platform::RecordedEvent* spent = doubles.analytics->last("economy_spend_virtual_currency");
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->text("virtual_currency_name"), "hint_pack_3");
    // The amount travels as text, so it is compared with "120" and not with a number.
    EXPECT_EQ(spent->text("value_economy"), "120");
}

} // namespace
