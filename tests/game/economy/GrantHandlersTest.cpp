// The grant table: a registered handler is reached (a claim before the
// kind's own), a kind without one is refused and logged, the table outlives
// a reset, and every item the shipped content sells is granted by its owner.
#include "EconomyFixture.h"

#include "engine/core/FieldCodec.h"
#include "game/GameState.h"
#include "game/GameTypes.h"
#include "game/economy/GrantHandlers.h"
#include "game/liveops/LiveOpsStatics.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using namespace economy_test;

namespace {

using game::GrantHandlers;

// What the test handlers saw; put back by the fixture.
struct Seen {
    std::vector<std::string> calls; // "handler:product"
    // What ownGrant returns; false plays a handler that was reached but granted nothing.
    // claimGrant does not look at it.
    bool result = true;
};
// The handlers are free functions that cannot see the fixture, so their calls are collected in
// this shared object. It has to be emptied after each test.
Seen seen;

// The call is noted before the result is returned, so a refusal can be told apart from a handler
// that was never reached.
bool ownGrant(game::EconomyManager&, const PurchasableItem& item) {
    seen.calls.push_back("own:" + item.inAppPurchaseKey);
    return seen.result;
}
// Reports success without adding anything, so an unchanged balance proves that the claim took the
// item.
bool claimGrant(game::EconomyManager&, const PurchasableItem& item) {
    seen.calls.push_back("claim:" + item.inAppPurchaseKey);
    return true;
}
// The condition of the claim: an item with any other key falls through to the kind's own handler.
bool claimsSpecial(const PurchasableItem& item) { return item.inAppPurchaseKey == "special"; }

// A kind the shipped game grants nowhere.
constexpr Type kUnowned = Type::NewSpecialOffer_Video;

class GrantHandlersTest : public EconomyFixture {
protected:
    // The grant table outlives the fixture, so entries left here would reach later tests, above
    // all the claim on Coins. Removal goes by kind and owner, so it aims at the test's entries and
    // not at the economy's own one for Coins.
    void TearDown() override {
        GrantHandlers::remove(kUnowned, "test");
        GrantHandlers::remove(Type::Coins, "test");
        seen = {};
        EconomyFixture::TearDown();
    }
    bool grant(const PurchasableItem& item) { return economy->ItemPurchased(&item); }
    // Listens on the current economy object, so it has to be called after the economy is built and
    // before the grants to be counted.
    void countRefreshes() {
        economy->refreshInventory.add([this] { ++refreshes; });
    }
    int refreshes = 0;
};

TEST_F(GrantHandlersTest, ARegisteredHandlerIsReachedAndAClaimComesBeforeTheKindsOwn) {
    GrantHandlers::add(kUnowned, "test", ownGrant);
    GrantHandlers::add(kUnowned, "test", ownGrant); // registering again replaces
    // The same kind and owner with a condition makes a second entry and does not replace ownGrant:
    // "plain" still reaches that one.
    GrantHandlers::add(kUnowned, "test", claimGrant, claimsSpecial);
    EXPECT_TRUE(grant(storeItem("plain", kUnowned, 1)));
    EXPECT_TRUE(grant(storeItem("special", kUnowned, 1)));
    // "own:plain" appears once, so the repeated registration did not lead to a second grant.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"own:plain", "claim:special"}));

    // A claim on a kind the economy owns goes first; other items keep the economy's grant.
    GrantHandlers::add(Type::Coins, "test", claimGrant, claimsSpecial);
    EXPECT_TRUE(grant(storeItem("special", Type::Coins, 100)));
    EXPECT_EQ(economy->coins, 0) << "the claim took it";
    EXPECT_TRUE(grant(storeItem("coins_500", Type::Coins, 500)));
    EXPECT_EQ(economy->coins, 500);
    // The lookup takes the item as well as the kind, because a claim depends on the item. The
    // claim does not match coins_500, so the economy's entry is found.
    EXPECT_EQ(GrantHandlers::find(Type::Coins, storeItem("coins_500", Type::Coins, 500))->owner, "economy");
}

// The two failures differ in the log: a kind without a handler is an error, a handler that returns
// false is a warning naming its owner. The caller gets false for both.
TEST_F(GrantHandlersTest, AKindWithoutAHandlerOrAHandlerThatGrantsNothingIsNotReportedAsGranted) {
    countRefreshes();
    EXPECT_FALSE(grant(storeItem("video_offer", kUnowned, 50)));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "NewSpecialOffer_Video of video_offer has no grant handler"));
    // The item carries an amount of 50, but a refused kind does not fall back to paying it as
    // coins.
    EXPECT_EQ(economy->coins, 0);
    EXPECT_TRUE(economy->grants.empty());
    EXPECT_EQ(refreshes, 0);

    GrantHandlers::add(kUnowned, "test", ownGrant);
    seen.result = false;
    EXPECT_FALSE(grant(storeItem("video_offer", kUnowned, 50)));
    // The handler was reached exactly once, so the false came from its own result and not from the
    // lookup.
    EXPECT_EQ(seen.calls, std::vector<std::string>{"own:video_offer"});
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "test granted nothing"));

    GrantHandlers::remove(kUnowned, "test");
    EXPECT_FALSE(grant(storeItem("video_offer", kUnowned, 50))) << "removed, the kind is refused again";
    // The count is still the one call from before: after the removal the handler is no longer
    // reached.
    EXPECT_EQ(seen.calls.size(), 1u);
}

TEST_F(GrantHandlersTest, TheTableOutlivesAResetAndASecondRegistrationAddsNothing) {
    // The list is taken before the reset and compared as a whole afterwards, so a lost kind, a
    // doubled one or a changed order would all fail.
    const std::vector<Type> kinds = GrantHandlers::kinds();
    game::resetGameState();
    game::registerGameTypes();
    EXPECT_EQ(GrantHandlers::kinds(), kinds);
    restartEngine();
    build();
    // Equal kinds alone would not show that the handlers still work, so a real purchase is made
    // after the restart as well.
    EXPECT_TRUE(grant(storeItem("coins_500", Type::Coins, 500)));
    EXPECT_EQ(economy->coins, 500);
}

// Every purchasable item of the shipped scenes, once per kind and id.
std::vector<PurchasableItem> shippedItems() {
    namespace fs = std::filesystem;
    // The key is the kind's name with the config id and product key. The first item read under a
    // key is kept, and the map's sorting gives the checks the same order whichever file is visited
    // first.
    std::map<std::pair<std::string, std::string>, PurchasableItem> found;
    engine::LoggingFieldContext ctx("GrantHandlersTest");
    // A lambda cannot name itself, so it receives itself as its first argument in order to call
    // itself for the children.
    auto walk = [&](auto&& self, const engine::Json& j) -> void {
        // An object counts as an item when it has both of these fields, wherever it stands in the
        // scene. An item the codec cannot read is left out.
        if (j.is_object() && j.contains("itemType") && j.contains("purchaseType")) {
            PurchasableItem item;
            if (engine::FieldCodec<PurchasableItem>::read(j, item, ctx))
                found.try_emplace({std::string(engine::enumName(item.itemType)), item.remoteConfigId + "/" + item.inAppPurchaseKey}, item);
        }
        // The walk also goes on below an object that was an item, so nested items are found. Plain
        // values end it.
        if (j.is_structured())
            for (const engine::Json& child : j) self(self, child);
    };
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(DESKBOUND_SOURCE_DIR) / "content" / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // Parsing runs with exceptions off: text that is not JSON gives a discarded value, which
        // is neither an object nor an array, so the walk adds nothing for it.
        walk(walk, engine::Json::parse(in, nullptr, false));
    }
    std::vector<PurchasableItem> out;
    for (auto& [key, item] : found) out.push_back(item);
    return out;
}

// The expected owner and gains are worked out from the item's own fields and then compared with
// what a real purchase does.
TEST_F(GrantHandlersTest, EveryItemTheShippedContentSellsIsGrantedByItsOwner) {
    const std::vector<PurchasableItem> items = shippedItems();
    std::set<Type> kinds;
    for (const PurchasableItem& item : items) kinds.insert(item.itemType);
    const std::set<Type> sold{Type::Coins, Type::Hints, Type::Skips, Type::SpecialOffer, Type::DurableInApp,
                              Type::RVNonWatchers, Type::BckupOffer};
    // This also guards against an empty scan: with no items found the loop below would check
    // nothing and still pass.
    ASSERT_EQ(kinds, sold) << "the shipped content sells another kind: add its case below";

    for (const PurchasableItem& item : items) {
        SCOPED_TRACE(engine::enumName(item.itemType) + " " + item.remoteConfigId + " " + item.inAppPurchaseKey);
        // What the item grants and who grants it.
        const bool helper = item.inAppPurchaseKey.find("quenby_help") != std::string::npos;
        const bool pass = item.remoteConfigId == "battle_pass";
        const bool offeredPack = item.remoteConfigId == "starter_pack" || item.remoteConfigId == "special_offer" ||
                                 item.remoteConfigId == "special_offer_temp";
        // These defaults stand for an item that the economy grants without changing a balance. A
        // durable item other than the battle pass keeps them.
        std::string owner = "economy";
        int coins = 0, hints = 0, skips = 0;
        // Adds up by type, so two coin entries of 100 and 50 expect 150. Rewards of other types
        // are not compared.
        auto addRewards = [&] {
            for (const Reward& r : item.rewards) {
                if (r.itemType == EconomyItemType::Coins) coins += r.amount;
                if (r.itemType == EconomyItemType::Hints) hints += r.amount;
                if (r.itemType == EconomyItemType::Skips) skips += r.amount;
            }
        };
        switch (item.itemType) {
        case Type::Coins: coins = item.amount; break;
        case Type::Hints: hints = item.amount; break;
        case Type::Skips: skips = item.amount; break;
        case Type::SpecialOffer:
            // A helper item is granted by the hints owner and expects no change in the three
            // balances. Other offers pay out their reward list.
            if (helper) owner = "hints";
            else addRewards();
            // Only the owner changes for these ids: a starter_pack still expects its rewards, but
            // from the offer packs. An offer with none of these ids stays with the economy.
            if (offeredPack) owner = "offer packs";
            break;
        case Type::DurableInApp:
            if (pass) owner = "battle pass";
            break;
        case Type::RVNonWatchers:
        case Type::BckupOffer:
            owner = "offer packs";
            addRewards();
            break;
        // Reached when a kind is added to the sold set without a case here; the test then ends
        // instead of comparing against the defaults.
        default: FAIL() << "no case";
        }
        // A durable item is expected to remove ads whatever its own flag says, and that includes
        // the battle pass.
        const bool removesAds = item.removeAds || item.itemType == Type::DurableInApp;

        const GrantHandlers::Entry* handler = GrantHandlers::find(item.itemType, item);
        ASSERT_TRUE(handler);
        EXPECT_EQ(handler->owner, owner);
        // Both flags stay set after a purchase, so they are cleared for each item. An earlier ad
        // removal would otherwise fail the next item that leaves ads alone.
        economy->inventory.adsAreRemoved = false;
        game::LiveOpsConstants::battlePassBought = false;
        const int coinsBefore = economy->coins, hintsBefore = economy->hints, skipsBefore = economy->skips;
        ASSERT_TRUE(grant(item));
        EXPECT_EQ(economy->coins - coinsBefore, coins);
        EXPECT_EQ(economy->hints - hintsBefore, hints);
        EXPECT_EQ(economy->skips - skipsBefore, skips);
        EXPECT_EQ(economy->inventory.adsAreRemoved, removesAds);
        EXPECT_EQ(game::LiveOpsConstants::battlePassBought, pass);
        if (helper) {
            EXPECT_TRUE(wasShown(game::DialogIDs::SuccessfulPurchaseDialog));
        }
    }
}

// The kinds only built at run time (remote templates and offers, the
// no-banner period), each through its owner.
TEST_F(GrantHandlersTest, TheRunTimeKindsReachTheirOwners) {
    // The amount is 0, so the 300 coins and 2 skips expected below can only come from the reward
    // list.
    PurchasableItem templatePurchase = storeItem("kinoa_pack", Type::Kinoa_Purchase, 0);
    templatePurchase.rewards = {{EconomyItemType::Coins, 300}, {EconomyItemType::Skips, 2}};
    PurchasableItem noBanner = storeItem("", Type::RemoveAdsForXTime, 0);
    noBanner.purchaseType = Pay::ForVideo;
    PurchasableItem marked = storeItem("coins_500", Type::Coins, 500);
    // The marker sends this Coins item to the offers owner instead of the economy. The offer it
    // names is not running, so the item's own 500 coins are paid.
    marked.additionalData = std::string(PurchasableItem::kNewOfferMarker) + "offer_1";
    const PurchasableItem remoteOffer = storeItem("offer_product", Type::SpecialOffer_NewSystem, 0);

    struct Case {
        const char* what;
        PurchasableItem item;
        const char* owner;
        bool granted;
        int coins, skips;
        bool adsRemoved;
    } cases[] = {
        {"a template purchase", templatePurchase, "live-ops templates", true, 300, 2, false},
        {"a no-banner period without its controller is a durable ad removal", noBanner, "ads", true, 0, 0, true},
        {"a stale offer marker is granted as its type", marked, "offers", true, 500, 0, false},
        {"no remote-configured offer sells the product", remoteOffer, "offers", false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        economy->inventory.adsAreRemoved = false;
        const int coinsBefore = economy->coins, skipsBefore = economy->skips;
        const GrantHandlers::Entry* handler = GrantHandlers::find(c.item.itemType, c.item);
        ASSERT_TRUE(handler);
        EXPECT_EQ(handler->owner, c.owner);
        // Finding a handler and being granted are separate: the last row has the offers as its
        // owner and is still refused.
        EXPECT_EQ(grant(c.item), c.granted);
        EXPECT_EQ(economy->coins - coinsBefore, c.coins);
        EXPECT_EQ(economy->skips - skipsBefore, c.skips);
        EXPECT_EQ(economy->inventory.adsAreRemoved, c.adsRemoved);
    }
    EXPECT_TRUE(wasShown(game::DialogIDs::RewardDialogKinoa));
}

} // namespace
