#pragma once
// The analytics events the ads send, in one place: each goes to the
// analytics hub when one runs and is dropped otherwise.

#include <string>

namespace game {

class AdAnalytics {
public:
    // "ads_request", "ads_load", "ads_error", "ads_imps" of one ad unit.
    static void ForAds(const std::string& event, const std::string& adFormat, const std::string& adPlacement);
    // A placement-path rewarded video paid out (the watched-videos count).
    static void RewardWatched(const std::string& adUnit);
    static void RewardedUserProperty(int videosWatched);
    static void NewSpecialOfferVideoDone();
};

} // namespace game
