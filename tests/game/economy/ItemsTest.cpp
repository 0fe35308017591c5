// Shop items and reward bundles read from and written to their JSON form.
#include "game/economy/PurchasableItem.h"
#include "game/economy/RewardableItem.h"

#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using game::EconomyItemType;
using game::PurchasableItem;
using game::RewardableItem;

// The fields are filled with values of their own, so a load that resets a field its document does
// not hold shows up as a difference.
PurchasableItem coins500() {
    PurchasableItem item;
    item.remoteConfigId = "coins_small";
    item.inAppPurchaseKey = "coins_500";
    item.amount = 100;
    item.priceInCoins = 7;
    item.rewards = {{EconomyItemType::Coins, 1}, {EconomyItemType::Hints, 2}, {EconomyItemType::Skips, 3}};
    return item;
}

// Each row's change is applied to a second, equal item and the two are compared whole, so a change
// to any other compared field fails too. A reward list is replaced, not merged: three entries
// become the two in the document.
TEST(ItemsTest, ADocumentOverwritesOnlyTheFieldsItHolds) {
    struct Case {
        const char* name;
        const char* json;
        std::function<void(PurchasableItem&)> expected; // applied to the untouched item
    } cases[] = {
        {"one amount", R"({"amount": 500})", [](PurchasableItem& i) { i.amount = 500; }},
        {"a shorter reward list", R"({"rewards": [{"itemType": 0, "amount": 9}, {"itemType": 2, "amount": 1}]})",
         [](PurchasableItem& i) { i.rewards = {{EconomyItemType::Coins, 9}, {EconomyItemType::Skips, 1}}; }},
        {"types as numbers", R"({"itemType": 3, "purchaseType": 1, "removeAds": true})",
         [](PurchasableItem& i) {
             // Types are stored as numbers, here 3 and 1, so reordering the enums would change the
             // meaning of existing documents.
             i.itemType = PurchasableItem::ItemType::SpecialOffer;
             i.purchaseType = PurchasableItem::PurchaseType::ForCoins;
             i.removeAds = true;
         }},
        {"a field of the wrong kind", R"({"amount": "lots", "priceInCoins": 9})", [](PurchasableItem& i) { i.priceInCoins = 9; }},
        {"not an object", R"([1])", [](PurchasableItem&) {}},
        {"not JSON", "{amount", [](PurchasableItem&) {}},
        {"empty", "", [](PurchasableItem&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PurchasableItem item = coins500(), expected = coins500();
        c.expected(expected);
        // Text that cannot be used leaves the item as it was; the last three rows expect no change
        // at all.
        item.LoadFromJson(c.json);
        EXPECT_EQ(item, expected);
    }
}

TEST(ItemsTest, TheJsonFormRoundTripsWithEnabledOnByDefault) {
    engine::Json fresh = engine::Json::parse(PurchasableItem{}.GetJson());
    EXPECT_EQ(fresh["enabled"], true);
    for (const char* flag : {"removeAds", "mostPopular", "bestValue", "specialOffer", "free"}) EXPECT_EQ(fresh[flag], false) << flag;
    PurchasableItem copy;
    copy.LoadFromJson(coins500().GetJson());
    EXPECT_EQ(copy, coins500());

    // 0.5 has an exact binary form, so the comparison after the trip through text can be exact.
    RewardableItem bundle{{{EconomyItemType::Hints, 2}}, "level_finished_reward", 0.5f, true};
    RewardableItem read;
    read.LoadFromJson(bundle.GetJson());
    EXPECT_EQ(read, bundle);
    // An empty list that is present counts as a value and clears the rewards, while the absent id
    // keeps what was read before.
    read.LoadFromJson(R"({"rewards": []})");
    EXPECT_TRUE(read.rewards.empty());
    EXPECT_EQ(read.remoteConfigId, "level_finished_reward");
}

} // namespace
