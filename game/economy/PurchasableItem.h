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

template <>
struct engine::EnumInfo<game::PurchasableItem::ItemType> {
    using S = game::PurchasableItem::ItemType;
    static constexpr std::array names{
        std::pair{S::Coins, std::string_view("Coins")},
        std::pair{S::Hints, std::string_view("Hints")},
        std::pair{S::Skips, std::string_view("Skips")},
        std::pair{S::SpecialOffer, std::string_view("SpecialOffer")},
        std::pair{S::RemoveAdsForXTime, std::string_view("RemoveAdsForXTime")},
        std::pair{S::RVNonWatchers, std::string_view("RVNonWatchers")},
        std::pair{S::BckupOffer, std::string_view("BckupOffer")},
        std::pair{S::DurableInApp, std::string_view("DurableInApp")},
        std::pair{S::Kinoa_Purchase_SoftBiling, std::string_view("Kinoa_Purchase_SoftBiling")},
        std::pair{S::Kinoa_Purchase, std::string_view("Kinoa_Purchase")},
        std::pair{S::SpecialOffer_NewSystem, std::string_view("SpecialOffer_NewSystem")},
        std::pair{S::NewSpecialOffer_Video, std::string_view("NewSpecialOffer_Video")},
    };
};

template <>
struct engine::EnumInfo<game::PurchasableItem::PurchaseType> {
    using S = game::PurchasableItem::PurchaseType;
    static constexpr std::array names{
        std::pair{S::Consumable, std::string_view("Consumable")},
        std::pair{S::ForCoins, std::string_view("ForCoins")},
        std::pair{S::ForVideo, std::string_view("ForVideo")},
        std::pair{S::NonConsumable, std::string_view("NonConsumable")},
    };
};
