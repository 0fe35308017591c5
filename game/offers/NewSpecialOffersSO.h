#pragma once
// The catalogue of remote-configured offers, with the names of the two
// remote keys, the user-property names the targeting signals send under and
// the switch of the whole offer system. LoadFromJson merges a configuration
// document: known ids are updated in place (their run-time state stays),
// unknown ids are appended, nothing is removed; absent members read as
// defaults, so a document without "systemEnabled" switches the system off.
// Bad documents are logged and change nothing; nothing throws.

#include "game/offers/NewSpecialOfferData.h"

#include <deque>
#include <string>

namespace game {

class NewSpecialOffersSO {
public:
    // A deque keeps the records where they are when offers are appended.
    std::deque<NewSpecialOfferData> allOffers;
    std::string remoteConfigKey = "new_special_offers_config";
    std::string remoteConfigOffersList = "new_special_offers_list";
    std::string userPropertyDaysSinceInstall = "user_days_since_install";
    std::string userPropertyLastPurchaseValue = "user_last_purchase_value";
    std::string userPropertyRewardedAdsWatched = "user_rewarded_watched";
    std::string userPropertyLevelCompletes = "user_level_completes";
    std::string userPropertyInterstitialImpressions = "user_impressions";
    std::string userPropertyUserRemovedAds = "user_removed_ads";
    std::string userPropertySessionCount = "user_session_count";
    std::string userPropertyLowBalance = "user_low_balance";
    bool systemEnabled = true;

    NewSpecialOfferData* GetOfferByID(const std::string& id);
    const NewSpecialOfferData* GetOfferByID(const std::string& id) const;
    void LoadFromJson(const std::string& json);
    // The configuration document of the catalogue (configuration only), indented.
    std::string GetJson() const;
    void ClearAllOffers();
};

} // namespace game
