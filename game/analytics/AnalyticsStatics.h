#pragma once
// The analytics subsystem's process-wide values: every mutable static of its classes is
// a field here, which the classes name through static references (`Class::name`), and
// its switches in `Constants` (through AnalyticsConstants). Main thread only;
// resetGameState puts each back to the value written here.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/GameState.h"

#include <map>
#include <string>

namespace game {

class EventLoggingController;
class UserEarningsController;
class EngagementTrackController;

// A store product's price in its local currency.
struct InAppPrice {
    float inappValue = 0;
    std::string isoCurrencyCode;
    bool operator==(const InAppPrice&) const = default;
};

struct AnalyticsStatics {
    bool firebaseLogEnabled = false;
    bool userIsChurn = false;
    std::string testVersionName; // remote: a version whose events are not sent
    std::string ftu_version_order = "v20260319.1.0"; // the onboarding flow the first-time-user steps belong to
    int levelsFinishedInSession = 0;
    engine::Handle<EventLoggingController> eventLoggingController;
    engine::Event<float, bool> addNewUserEarningsEvent; // (usd, isAd)
    engine::Handle<UserEarningsController> userEarningsController;
    engine::Handle<EngagementTrackController> engagementTrackController;
    std::map<std::string, InAppPrice> inappPricesDictionary;
    engine::Event<std::string, InAppPrice> addNewInAppPriceEvent; // (product id, price)
    engine::Event<std::string> addNewInappToEarnings;             // (product id)
    std::map<std::string, float> currencyRates;
    bool currencyRatesBuilt = false;

    bool operator==(const AnalyticsStatics&) const = default;
};

inline StateOwner<AnalyticsStatics> analyticsStatics{"analytics"};

// The analytics switches under the names `Constants` gives them
// (Constants derives from this).
struct AnalyticsConstants {
    static inline bool& firebaseLogEnabled = analyticsStatics.firebaseLogEnabled;
    static inline bool& userIsChurn = analyticsStatics.userIsChurn;
    static inline std::string& testVersionName = analyticsStatics.testVersionName;
    static inline std::string& ftu_version_order = analyticsStatics.ftu_version_order;
};

} // namespace game
