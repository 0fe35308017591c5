/*
 * Converts a shop item to and from a JSON document. Loading and writing use the same keys, so a
 * new field has to be added to both functions to survive a round trip.
 */
#include "game/economy/PurchasableItem.h"

#include "engine/log/Log.h"
#include "game/economy/ItemJson.h"

namespace game {

using namespace item_json;

void PurchasableItem::LoadFromJson(const std::string& json) {
    engine::Log::info("Economy", "PurchasableItem.LoadFromJson " + json);
    // The label uses the id the item has now, since the document's own id is read only later.
    auto parsed = parseObject(json, "the item document of " + remoteConfigId);
    // Leaving before the first read keeps the item whole instead of half updated.
    if (!parsed) return;
    const engine::Json& doc = *parsed;
    read(doc, "remoteConfigId", remoteConfigId);
    readEnum(doc, "itemType", itemType);
    readEnum(doc, "purchaseType", purchaseType);
    read(doc, "inAppPurchaseKey", inAppPurchaseKey);
    read(doc, "amount", amount);
    read(doc, "priceInCoins", priceInCoins);
    read(doc, "priceText", priceText);
    read(doc, "removeAds", removeAds);
    read(doc, "mostPopular", mostPopular);
    read(doc, "bestValue", bestValue);
    read(doc, "specialOffer", specialOffer);
    read(doc, "free", free);
    read(doc, "enabled", enabled);
    read(doc, "regularInAppID", regularInAppID);
    read(doc, "durationOfTurnOff", durationOfTurnOff);
    read(doc, "additionalData", additionalData);
    read(doc, "rewards", rewards);
}

std::string PurchasableItem::GetJson() const {
    // Both enums are written as numbers, SpecialOffer as 3, so renumbering the enumerators would
    // change what already written documents mean.
    engine::Json doc{{"remoteConfigId", remoteConfigId},
                     {"itemType", static_cast<int>(itemType)},
                     {"purchaseType", static_cast<int>(purchaseType)},
                     {"inAppPurchaseKey", inAppPurchaseKey},
                     {"amount", amount},
                     {"priceInCoins", priceInCoins},
                     {"priceText", priceText},
                     {"removeAds", removeAds},
                     {"mostPopular", mostPopular},
                     {"bestValue", bestValue},
                     {"specialOffer", specialOffer},
                     {"free", free},
                     {"enabled", enabled},
                     {"regularInAppID", regularInAppID},
                     {"durationOfTurnOff", durationOfTurnOff},
                     {"additionalData", additionalData}};
    // A pack writes its list even when empty, so that loading the document empties the target's
    // list too. Another item without rewards omits the key, and loading that leaves the target's
    // list alone.
    if (itemType == ItemType::SpecialOffer || !rewards.empty()) doc["rewards"] = item_json::rewards(rewards);
    return doc.dump();
}

} // namespace game
