/*
 * Builds a world with the economy, the store manager, the dialog bus and the analytics hub, plus
 * short makers for the items they trade. SetUp starts the engine and calls build(), which adds the
 * managers, hands over catalogue and receipt key and runs a few frames. Purchases then go from
 * buy() through the economy, and tests read the results from its fields, the stored record, the
 * log and the list of dialogs shown. After an engine restart build() must run again, because the
 * manager pointers belong to the old world.
 */
#pragma once
// A running engine with the economy, the store manager on the store double,
// the dialog bus and the analytics hub; items made in code.

#include "support/LevelTestUtil.h"

#include "game/analytics/EventLoggingController.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/MyIAPManager.h"
#include "game/economy/MyIAPManagerRuStore.h"
#include "game/economy/PurchasableItem.h"
#include "game/economy/RewardableItem.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace economy_test {

using game::PurchasableItem;
using game::RewardableItem;
using Type = PurchasableItem::ItemType;
using Pay = PurchasableItem::PurchaseType;
using Reward = RewardableItem::Reward;
using game::EconomyItemType;

// The purchase type keeps its default here, unlike in coinItem.
inline PurchasableItem storeItem(const std::string& product, Type type, int amount, const std::string& id = "") {
    PurchasableItem item;
    item.inAppPurchaseKey = product;
    item.itemType = type;
    item.amount = amount;
    item.remoteConfigId = id;
    return item;
}

// No store product is set, and each item shares one remote config id, so two of these cannot be
// told apart by id.
inline PurchasableItem coinItem(Type type, int amount, int price) {
    PurchasableItem item;
    item.itemType = type;
    item.purchaseType = Pay::ForCoins;
    item.amount = amount;
    item.priceInCoins = price;
    item.remoteConfigId = "hint_pack_3";
    return item;
}

inline PurchasableItem pack(const std::string& id, const std::string& product, std::vector<Reward> rewards) {
    // The amount is 0 because the contents of a pack are in its rewards.
    PurchasableItem item = storeItem(product, Type::SpecialOffer, 0, id);
    item.rewards = std::move(rewards);
    return item;
}

class EconomyFixture : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        build();
    }
    // The managers on a fresh world (after startEngine or restartEngine).
    void build(std::vector<PurchasableItem> catalogue = {}) {
        // The log switch is on before the hub is created, so events from the first frames are not
        // held back.
        game::analyticsStatics.firebaseLogEnabled = true;
        ui = add<game::UIManager>("UI");
        shown.clear();
        // The bus is new with each build, so the listener is added again and the old list is
        // cleared.
        ui->showDialog.add([this](game::DialogIDs id) { shown.push_back(id); });
        analytics = add<game::EventLoggingController>("Analytics");
        economy = add<game::EconomyManager>("Economy");
        // An empty list means the default catalogue, so this helper cannot build a shop without
        // items.
        if (catalogue.empty()) catalogue = defaultCatalogue();
        iap = add<game::MyIAPManager>("IAP");
        // Catalogue and key are in place before the first frame, so the manager does not start
        // without them.
        iap->inApps = std::move(catalogue);
        iap->SetReceiptKey(platform::StoreDouble::kTestKey);
        frames(3);
    }
    static std::vector<PurchasableItem> defaultCatalogue() {
        return {storeItem("coins_500", Type::Coins, 500), storeItem("coins_1200", Type::Coins, 1200),
                storeItem("hints_5", Type::Hints, 5),
                pack("starter_pack", "starter", {{EconomyItemType::Coins, 1000}, {EconomyItemType::Hints, 5}})};
    }
    // The product must be in the catalogue, because the lookup is used without a check.
    const PurchasableItem& item(const std::string& product) const { return *iap->GetPurchasableItem2(product); }
    void buy(const std::string& product) { economy->PurchaseItem(item(product)); }
    bool wasShown(game::DialogIDs id) const { return std::count(shown.begin(), shown.end(), id) > 0; }
    // The coins of the stored record.
    int storedCoins() {
        engine::Json doc = engine::Json::parse(store().getString("LocalUserInventory", "{}"), nullptr, false);
        // -1 stands for a record without a coin balance, which keeps it apart from a stored
        // balance of 0.
        return doc.value("coinsBalance", -1);
    }

    // The capture belongs to the fixture and not to the world, so it also covers the start-up in
    // SetUp and any restart.
    engine::LogCapture log;
    std::vector<game::DialogIDs> shown; // every dialog asked for on the bus
    // The world owns these components and the pointers only refer to them. Each build() sets all
    // four anew.
    game::UIManager* ui = nullptr;
    game::EventLoggingController* analytics = nullptr;
    game::EconomyManager* economy = nullptr;
    game::MyIAPManager* iap = nullptr;
};

} // namespace economy_test
