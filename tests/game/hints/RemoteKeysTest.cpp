// The remote keys reach their receivers: the six read steps apply the
// switches and store documents, then raise the two fetch events and let
// the store start; a failed fetch keeps every default and raises nothing.
#include "support/LevelTestUtil.h"

#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"
#include "game/Constants.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/offers/packs/SpecialOfferController.h"
#include "game/CheatAccess.h"
#include "platform/doubles/RemoteConfigDouble.h"

using namespace level_test;

namespace {

// Runs the remote-config read against a scripted backend and checks what it leaves in the store,
// the constants and the raised events. A test first adds store items and fills remote().remote,
// then calls start(), which begins the fetch and plays enough frames for it to be read. The
// results land in game::Constants, in store_->inApps and in the events list, which keeps the order
// of the raises. What a test wants the read to see must be in place before start(), because the
// backend starts once.
class RemoteKeysTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        store_ = add<game::MyIAPManager>("Store");
        add<game::EconomyManager>("Economy");
        backend = add<game::FirebaseCustomController>("Backend");
        // One frame passes before the listeners are added, and both are added before a fetch is
        // started, so the list holds the raises from the first fetch on.
        frames(1);
        backend->onFetchCompletedEvent.add([this] { events.push_back("fetchCompleted"); });
        backend->onFirstFetchCompletedEvent.add([this] { events.push_back("firstFetchCompleted"); });
    }
    // Frames of game time with the real-time clock moving along.
    void play(double s) {
        // The subtraction takes off rounding noise, which could otherwise push a whole product
        // just above its number and cost an extra frame. play(0.2) runs 12 frames, and a fraction
        // of a frame is rounded up to a full one.
        for (int i = 0; i < static_cast<int>(std::ceil(s * 60 - 1e-6)); ++i) {
            // The real-time clock moves first, so the frame that follows already sees the new
            // time.
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    // Appends one item that is bought with coins. Its id is also the remote key of its document,
    // and the order of the calls fixes the index in inApps that the tests use.
    void item(const std::string& id, int amount, int price) {
        game::PurchasableItem i;
        i.remoteConfigId = id;
        i.itemType = game::PurchasableItem::ItemType::Hints;
        i.purchaseType = game::PurchasableItem::PurchaseType::ForCoins;
        i.amount = amount;
        i.priceInCoins = price;
        store_->inApps.push_back(i);
    }
    void start() {
        backend->InitializeFirebaseNew();
        // Twelve frames, so that the fetch can be answered and its read steps can run before the
        // test looks at the results.
        play(0.2);
    }

    platform::RemoteConfigDouble& remote() { return *doubles.remoteConfig; }
    // The in-app store. It is not store(), the key-value storage of the fixture, which the pack
    // test uses for its start times and kept documents.
    game::MyIAPManager* store_ = nullptr;
    game::FirebaseCustomController* backend = nullptr;
    std::vector<std::string> events;
    // Captures from the fixture's construction on, so messages logged during the setup count as
    // well.
    engine::LogCapture log;
};

TEST_F(RemoteKeysTest, ServedKeysReachTheirReceiversAndTheReadEndsWithBothEventsAndTheStore) {
    // The numbers tell two orders of work apart: 200 / 4 is 50 from the item as added, while 450 /
    // 5 would be 90 from the served document.
    item("hint_pack_3", 4, 200);
    item("hint_pack_5", 5, 450);
    // Remote values arrive as text, switches and numbers included. The last one is cut-off JSON
    // and must leave its item as it was.
    remote().remote = {{"hint_effect_enabled", "true"},
                       {"new_drag", "false"},
                       {"noComic", "false"},
                       {"ads_appopen_breaktime", "45"},
                       {"ads_interstitial_starting_level", "7"},
                       {"force_update", "true"},
                       {"hint_pack_3", R"({"amount": 5, "priceInCoins": 450})"},
                       {"hint_pack_5", "{ not json"}};
    start();
    EXPECT_TRUE(game::Constants::hint_effect_enabled);
    EXPECT_FALSE(game::Constants::showHintDragIcon);
    EXPECT_FALSE(game::Constants::noComic);
    EXPECT_FLOAT_EQ(game::Constants::adsAppOpenBreakTime, 45);
    EXPECT_EQ(game::Constants::ads_interstitial_starting_level, 7);
    EXPECT_TRUE(game::Constants::needToUpdate);
    EXPECT_EQ(game::Constants::oneHintPrice, 50) << "200 / 4: the values before the document";
    EXPECT_EQ(store_->inApps[0].amount, 5);
    EXPECT_EQ(store_->inApps[1].amount, 5) << "a bad document changes nothing";
    EXPECT_EQ(store_->inApps[1].priceInCoins, 450);
    EXPECT_TRUE(game::Constants::battlePassEnabled) << "an unserved key takes its default";
    // Comparing the whole list checks the order and the count at once: an extra or swapped raise
    // fails.
    EXPECT_EQ(events, (std::vector<std::string>{"fetchCompleted", "firstFetchCompleted"}));
    EXPECT_TRUE(game::Constants::canInitInapps);
    EXPECT_TRUE(backend->remoteDataFetched);

    // Allowed here because the full read has finished; the failed-fetch test shows the same call
    // being refused.
    backend->CallForceFetch();
    play(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"fetchCompleted", "firstFetchCompleted", "fetchCompleted"}))
        << "a forced fetch raises only the first event";
}

TEST_F(RemoteKeysTest, SwitchesADocumentLacksTakeTheirInAppDefaults) {
    // Both switches start out true, so finding them false proves that the read wrote them and did
    // not just leave them alone.
    game::Constants::kinoa_enabled = true;
    game::Constants::storyEnabledOnRemote = true;
    remote().remote = {{"new_drag", "false"}};
    start();
    ASSERT_FALSE(events.empty()) << "the document was read";
    EXPECT_FALSE(game::Constants::kinoa_enabled) << "off unless the document switches it on";
    EXPECT_FALSE(game::Constants::storyEnabledOnRemote);
    // The defaults handed to the remote config are text too, so "false" is compared as a string.
    // at() throws if the key was not registered.
    EXPECT_EQ(remote().values.defaults.at("kinoa_enabled"), "false");
    EXPECT_EQ(remote().values.defaults.at("storyEnabledOnRemote"), "false");
}

TEST_F(RemoteKeysTest, AFailedFetchKeepsTheDefaultsRaisesNothingAndRefusesForcedFetches) {
    item("hint_pack_3", 3, 300);
    remote().remote = {{"hint_effect_enabled", "true"}, {"new_drag", "false"}};
    // The served values stay in place and only the fetch fails, so a value from the document
    // showing up below would mean it was read in spite of the failure.
    remote().fetchAnswer = platform::Scripted::failure();
    start();
    EXPECT_FALSE(game::Constants::hint_effect_enabled);
    EXPECT_TRUE(game::Constants::showHintDragIcon);
    EXPECT_EQ(game::Constants::oneHintPrice, 100);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(game::Constants::canInitInapps);
    // The count is taken after the failed start, so the comparisons below see just the calls made
    // from here on.
    const int fetches = remote().fetchCalls;
    backend->CallForceFetch();
    play(0.1);
    EXPECT_EQ(remote().fetchCalls, fetches) << "no forced fetch before a full read";
    backend->InitializeFirebaseNew();
    EXPECT_EQ(remote().fetchCalls, fetches) << "the backend starts once";
}

TEST_F(RemoteKeysTest, ARepeatedIdOrAZeroHintAmountCostsOnlyThatEntry) {
    // With an amount of 0 the price of one hint cannot be worked out as 300 / 0. It stays at 100,
    // and the document still sets the amount to 3.
    item("hint_pack_3", 0, 300);
    // The same id twice. The repeat is logged, and registering the defaults goes on to the later
    // keys, cheat_active among them.
    item("coins_small", 100, 0);
    item("coins_small", 200, 0);
    remote().remote = {{"hint_pack_3", R"({"amount": 3})"}, {"hint_effect_enabled", "true"}};
    start();
    EXPECT_EQ(game::Constants::oneHintPrice, 100) << "no division by a zero amount";
    EXPECT_EQ(store_->inApps[0].amount, 3) << "its document still applies";
    EXPECT_TRUE(log.contains("given twice"));
    EXPECT_EQ(remote().values.defaults.count("coins_small"), 1u);
    EXPECT_EQ(remote().values.defaults.count("cheat_active"), 1u) << "the defaults after the repeat are there";
    EXPECT_TRUE(game::Constants::hint_effect_enabled) << "the read went on";
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(RemoteKeysTest, APackKeepsTheDocumentOfItsFirstStartAndRegistersItsOldPriceProduct) {
    using game::LiveOpsConstants;
    auto* offers = add<game::SpecialOfferController>("Offers");
    frames(1);
    // Three situations, with an item amount of 10 and a served amount of 70 in each. A pack that
    // never started takes 70 and keeps that document. One that started with a kept document of 40
    // stays at 40. One that started with nothing kept stays at 10, and nothing is kept for it
    // afterwards.
    struct Case {
        const char* id;
        // A pointer to member, so that one loop can reach three different packs of the same
        // controller.
        game::OfferPackItem game::SpecialOfferController::*pack;
        std::string& jsonKey;
        const char* startKey; // nullptr: the pack never started
        const char* stored;   // the document kept at its start
        int amount;           // the amount after the read
        const char* kept;     // the document kept after the read
    } cases[] = {
        {"starter_pack", &game::SpecialOfferController::starterPack, LiveOpsConstants::starterPackJsonKey, nullptr, "", 70,
         R"({"amount": 70})"},
        {"special_offer", &game::SpecialOfferController::standard_pack, LiveOpsConstants::special_offer_json_key,
         "activationTimeSpecialOffer", R"({"amount": 40})", 40, R"({"amount": 40})"},
        {"special_offer_temp", &game::SpecialOfferController::tempPack, LiveOpsConstants::tempPackJsonKey,
         "activationTimeSpecialOfferTemp", "", 10, ""},
    };
    for (const Case& c : cases) {
        item(c.id, 10, 0);
        game::OfferPackItem& pack = offers->*c.pack;
        // The pack gets its own copy of the item, which is why the amount is checked twice below,
        // in the store and in the pack.
        pack.item = store_->inApps.back();
        pack.oldPriceProductID = std::string(c.id) + "_old";
        if (c.startKey) {
            // The stored value is not a time. In this test it is the filled key that marks the
            // pack as started.
            store().setString(c.startKey, "started");
            store().setString(c.jsonKey, c.stored);
        }
        remote().remote[c.id] = R"({"amount": 70})";
    }
    start();
    // Index i fits both lists because the items were added in the order of the cases and the store
    // held none before.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(store_->inApps[i].amount, c.amount) << c.id;
        EXPECT_EQ((offers->*c.pack).item.amount, c.amount) << c.id << ": the controller's pack reads the same";
        EXPECT_EQ(store().getString(c.jsonKey), c.kept) << c.id;
        EXPECT_TRUE(store_->GetPurchasableItem2(std::string(c.id) + "_old")) << c.id << ": its old price is fetched";
    }
}

TEST_F(RemoteKeysTest, TheRemoteCheatSwitchActsOnlyWhereCheatsMay) {
    remote().remote = {{"cheat_active", "true"}};
    start();
    // The served "true" has no effect without cheat access, and the log names the ignored key.
    EXPECT_FALSE(game::Constants::isTestAds) << "a release start ignores it";
    EXPECT_TRUE(log.contains("cheat_active"));

    // The order matters: the reset comes first and cheats are allowed after it, so the permission
    // is set on the fresh state.
    game::resetGameState();
    game::CheatAccess::allowByOption(true);
    // A second backend is needed because the first one has already started and would not fetch
    // again. From the next line on, the backend member must not be used.
    auto* other = add<game::FirebaseCustomController>("Backend2");
    world().destroyImmediate(backend->gameObject());
    frames(1);
    // Set by hand, so that the shared instance names the second backend whatever the removal of
    // the first did to it.
    game::FirebaseCustomController::instance = engine::Handle<game::FirebaseCustomController>(other);
    other->InitializeFirebaseNew();
    play(0.2);
    EXPECT_TRUE(game::Constants::isTestAds) << "started with cheats allowed";
}

} // namespace
