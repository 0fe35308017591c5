#pragma once
// The player's stored answers to the age question and the consent step,
// read by ads, analytics and attribution before they do anything. Nothing
// is allowed until the consent step has stored a final status (a time-out
// or a form still to fill stores none); a player under age (stored age
// below 13) gets no personalised ads and no attribution.

#include "platform/consent/Consent.h"

namespace game {

class ConsentAnswers {
public:
    static constexpr const char* kAgeKey = "userAgePrefsKey";
    static constexpr const char* kStatusKey = "gdprConsentStatus";
    static constexpr const char* kAdsKey = "gdprConsentAds";
    static constexpr const char* kAnalyticsKey = "gdprConsentAnalytics";
    static constexpr int kAgeGate = 13;
    static constexpr int kAgeWithoutAnswer = 19;

    static bool hasAge();
    static int age(); // kAgeWithoutAnswer without a stored age
    static bool underAge();
    // A final status is stored.
    static bool known();
    static bool adsAllowed();
    static bool analyticsAllowed();
    static bool attributionAllowed();

    // Stores a final status (NotRequired or Obtained) with its choices and
    // saves; any other status is not stored. True when stored.
    static bool store(platform::ConsentStatus status, const platform::ConsentChoices& choices);
};

} // namespace game
