#pragma once
// One shop or store item as data: what it grants (itemType, amount, and for
// a pack its reward list), how it is paid (purchaseType: store, coins or a
// rewarded video), its store product id and its shop flags. Built from
// scene data, from remote JSON (LoadFromJson overwrites only the fields a
// document holds; a present "rewards" array replaces the list) and at run
// time (catalogue additions, combined success items).

#include "game/economy/RewardableItem.h"

#include "engine/util/EnumNames.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct PurchasableItem {
    enum class ItemType {
        Coins = 0, Hints = 1, Skips = 2, SpecialOffer = 3, RemoveAdsForXTime = 4, RVNonWatchers = 5,
        BckupOffer = 6, DurableInApp = 7, Kinoa_Purchase_SoftBiling = 8, Kinoa_Purchase = 9,
        SpecialOffer_NewSystem = 10, NewSpecialOffer_Video = 11
    };
    enum class PurchaseType { Consumable = 0, ForCoins = 1, ForVideo = 2, NonConsumable = 3 };

    static constexpr const char* kCombinedPurchase = "combined_purchase";
    static constexpr const char* kNewOfferMarker = "new_sp_offer_";

    std::string remoteConfigId;
    ItemType itemType = ItemType::Coins;
    PurchaseType purchaseType = PurchaseType::Consumable;
    std::string inAppPurchaseKey;
    int amount = 0;
    int priceInCoins = 0;
    std::string priceText;
    bool removeAds = false;
    bool mostPopular = false;
    bool bestValue = false;
    bool specialOffer = false;
    bool free = false;
    bool enabled = true;
    std::string regularInAppID;
    float durationOfTurnOff = 0;
    std::string additionalData;
    // A pack's contents (item type SpecialOffer).
    std::vector<RewardableItem::Reward> rewards;

    bool IsEnabled() const { return enabled; }
    void SetPriceText(const std::string& text) { priceText = text; }
    bool isStoreItem() const { return purchaseType == PurchaseType::Consumable || purchaseType == PurchaseType::NonConsumable; }
    // A bad document is logged and changes nothing.
    void LoadFromJson(const std::string& json);
    std::string GetJson() const;

    bool operator==(const PurchasableItem&) const = default;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::PurchasableItem::ItemType, Coins, Hints, Skips, SpecialOffer, RemoveAdsForXTime,
                     RVNonWatchers, BckupOffer, DurableInApp, Kinoa_Purchase_SoftBiling, Kinoa_Purchase,
                     SpecialOffer_NewSystem, NewSpecialOffer_Video);

DESKBOUND_ENUM_NAMES(game::PurchasableItem::PurchaseType, Consumable, ForCoins, ForVideo, NonConsumable);
