/*
 * Merges a remote configuration document into the catalogue and can write the catalogue back out
 * in the same shape. Small typed readers turn a missing or wrongly typed member into a default, so
 * one odd value does not stop the load. Offers are matched by id: a known record is overwritten
 * field by field, an unknown one is appended. Placement and button type are handled apart from the
 * other fields, because a bad name there falls back differently for known and new offers.
 */
#include "game/offers/NewSpecialOffersSO.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonText.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <exception>

namespace game {

namespace {

constexpr const char* kTag = "NewSpecialOffers";
using Offer = NewSpecialOfferData;

// The readers here check the type before converting, because get would throw on a mismatch and end
// the whole load. A wrongly typed member therefore reads like an absent one.
std::string text(const engine::Json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A number written as a string is not converted: "5" in quotes reads as 0.
template <class N>
N number(const engine::Json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<N>() : N{};
}

// Only a JSON true gives true; 1 or "true" in quotes reads as false.
bool flag(const engine::Json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}

// The enumeration named in `key`; none (logged) when it does not parse.
template <class E>
std::optional<E> enumValue(const engine::Json& o, const char* key, const std::string& offerId, const char* fallback) {
    // A missing member is looked up as an empty name, and the warning shows it as ''. The fallback
    // text is only for the log; the caller applies the actual fallback.
    const std::string name = text(o, key);
    if (auto v = engine::parseEnum<E>(name)) return v;
    engine::Log::warning(kTag, "offer '" + offerId + "': " + key + " '" + name + "' is not known; " + fallback);
    return std::nullopt;
}

// Overwrites the plain configuration fields, so a member left out of the document resets its field
// to zero, false or empty text. Run-time state such as isReady, wasPurchased and
// triggerCallCounter is not touched, which lets a refresh arrive while an offer is in use. A new
// configuration field needs a line here and one in GetJson.
void readConfiguration(Offer& offer, const engine::Json& o) {
    offer.durationInHours = number<float>(o, "durationInHours");
    offer.triggerCount = number<int>(o, "triggerCount");
    offer.iapProductId = text(o, "iapProductId");
    offer.discountIapProductId = text(o, "discountIapProductId");
    offer.coins = number<int>(o, "coins");
    offer.hints = number<int>(o, "hints");
    offer.skips = number<int>(o, "skips");
    offer.removeAds = flag(o, "removeAds");
    offer.backgroundImageUrl = text(o, "backgroundImageUrl");
    offer.characterImageUrl = text(o, "characterImageUrl");
    offer.iconImageUrl = text(o, "iconImageUrl");
    offer.titleText = text(o, "titleText");
    offer.descriptionText = text(o, "descriptionText");
    offer.finePrintText = text(o, "finePrintText");
    offer.maxTimesToShow = number<int>(o, "maxTimesToShow");
}

} // namespace

// Returns the first match, or null for an unknown id. The pointer refers to the stored record and
// stays good while offers are appended, but not after ClearAllOffers.
NewSpecialOfferData* NewSpecialOffersSO::GetOfferByID(const std::string& id) {
    auto it = std::find_if(allOffers.begin(), allOffers.end(), [&](const Offer& o) { return o.offerID == id; });
    return it == allOffers.end() ? nullptr : &*it;
}

const NewSpecialOfferData* NewSpecialOffersSO::GetOfferByID(const std::string& id) const {
    // The search changes nothing, so casting const away here merely shares one implementation.
    return const_cast<NewSpecialOffersSO*>(this)->GetOfferByID(id);
}

void NewSpecialOffersSO::LoadFromJson(const std::string& json) {
    if (json.empty()) {
        engine::Log::warning(kTag, "Empty JSON provided to LoadFromJson");
        return;
    }
    try {
        engine::JsonText::Result<engine::Json> read = engine::JsonText::readObject(json, "the offers document");
        // Text that cannot be read as an object is turned away before any field is assigned, so
        // the running configuration stays as it was.
        if (!read.json) {
            engine::Log::error(kTag, "Failed to parse JSON to DTO: " + read.error);
            return;
        }
        const engine::Json& doc = *read.json;
        // These names are replaced even when the document lacks them, in which case they become
        // empty. A document therefore has to carry all of them, as the one from GetJson does.
        remoteConfigKey = text(doc, "remoteConfigKey");
        remoteConfigOffersList = text(doc, "remoteConfigOffersList");
        userPropertyDaysSinceInstall = text(doc, "userPropertyDaysSinceInstall");
        userPropertyLastPurchaseValue = text(doc, "userPropertyLastPurchaseValue");
        userPropertyRewardedAdsWatched = text(doc, "userPropertyRewardedAdsWatched");
        userPropertyLevelCompletes = text(doc, "userPropertyLevelCompletes");
        userPropertyInterstitialImpressions = text(doc, "userPropertyInterstitialImpressions");
        systemEnabled = flag(doc, "systemEnabled");
        int updated = 0, added = 0;
        auto list = doc.find("allOffers");
        if (list != doc.end() && list->is_array()) {
            for (const engine::Json& o : *list) {
                // Entries that are not objects or have no id are passed over without being
                // counted, and the rest of the list is still read.
                if (!o.is_object()) continue;
                const std::string id = text(o, "offerID");
                if (id.empty()) continue;
                using P = Offer::PlacementType;
                using B = Offer::OfferButtonType;
                // The lookup also finds records appended earlier in this loop, so an id listed
                // twice gives one record with the later values. With "a" known and the list a, b,
                // b, the log reports 2 updated and 1 new.
                if (Offer* known = GetOfferByID(id)) {
                    readConfiguration(*known, o);
                    // On an unknown name the record keeps the placement it had; the button type
                    // below works the same way.
                    if (auto p = enumValue<P>(o, "autoTriggerType", id, "the placement stays")) known->autoTriggerType = *p;
                    if (auto b = enumValue<B>(o, "offerButtonType", id, "the button stays")) known->offerButtonType = *b;
                    ++updated;
                    continue;
                }
                Offer& fresh = allOffers.emplace_back();
                fresh.offerID = id;
                readConfiguration(fresh, o);
                // A new record has no earlier value to keep, so an unknown name takes a fixed
                // default.
                fresh.autoTriggerType = enumValue<P>(o, "autoTriggerType", id, "MainScreen is taken").value_or(P::MainScreen);
                fresh.offerButtonType = enumValue<B>(o, "offerButtonType", id, "Billing is taken").value_or(B::Billing);
                ++added;
            }
        }
        engine::Log::info(kTag, "Successfully loaded config from filtered JSON - Updated: " + std::to_string(updated) +
                                    ", New: " + std::to_string(added) + ", Total: " + std::to_string(allOffers.size()));
    } catch (const std::exception& e) {
        engine::Log::error(kTag, std::string("Failed to load from JSON - ") + e.what());
    }
}

// Run-time state is left out of the document.
std::string NewSpecialOffersSO::GetJson() const {
    engine::Json offers = engine::Json::array();
    for (const Offer& o : allOffers) {
        offers.push_back({{"offerID", o.offerID},
                          {"durationInHours", o.durationInHours},
                          {"autoTriggerType", engine::enumName(o.autoTriggerType)},
                          {"triggerCount", o.triggerCount},
                          {"offerButtonType", engine::enumName(o.offerButtonType)},
                          {"iapProductId", o.iapProductId},
                          {"discountIapProductId", o.discountIapProductId},
                          {"coins", o.coins},
                          {"hints", o.hints},
                          {"skips", o.skips},
                          {"removeAds", o.removeAds},
                          {"backgroundImageUrl", o.backgroundImageUrl},
                          {"characterImageUrl", o.characterImageUrl},
                          {"iconImageUrl", o.iconImageUrl},
                          {"titleText", o.titleText},
                          {"descriptionText", o.descriptionText},
                          {"finePrintText", o.finePrintText},
                          {"maxTimesToShow", o.maxTimesToShow}});
    }
    const engine::Json doc = {{"allOffers", offers},
                              {"remoteConfigKey", remoteConfigKey},
                              {"remoteConfigOffersList", remoteConfigOffersList},
                              {"userPropertyDaysSinceInstall", userPropertyDaysSinceInstall},
                              {"userPropertyLastPurchaseValue", userPropertyLastPurchaseValue},
                              {"userPropertyRewardedAdsWatched", userPropertyRewardedAdsWatched},
                              {"userPropertyLevelCompletes", userPropertyLevelCompletes},
                              {"userPropertyInterstitialImpressions", userPropertyInterstitialImpressions},
                              {"systemEnabled", systemEnabled}};
    return doc.dump(2);
}

// Destroys the records, so pointers from GetOfferByID must not be used afterwards. The system
// stays off until a document with "systemEnabled": true is loaded or the flag is set directly.
void NewSpecialOffersSO::ClearAllOffers() {
    allOffers.clear();
    systemEnabled = false;
}

} // namespace game
