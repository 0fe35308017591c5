/*
 * Forwards advert events to the analytics hub, looking it up afresh for each event so that ad code
 * needs no check of its own.
 */
#include "game/ads/AdAnalytics.h"

#include "game/analytics/EventLoggingController.h"

namespace game {

namespace {

// Null while no hub exists; callers test it and drop the event. Nothing is queued, so events sent
// before the hub starts are lost.
EventLoggingController* hub() { return EventLoggingController::instance.get(); }

} // namespace

void AdAnalytics::ForAds(const std::string& event, const std::string& adFormat, const std::string& adPlacement) {
    if (EventLoggingController* log = hub()) log->LogEventForAds(event, adFormat, adPlacement);
}

void AdAnalytics::RewardWatched(const std::string& adUnit) {
    if (EventLoggingController* log = hub()) log->LogRewardWatched(adUnit);
}

void AdAnalytics::RewardedUserProperty(int videosWatched) {
    if (EventLoggingController* log = hub()) log->SetUserProperty("rewarded_user_property", std::to_string(videosWatched));
}

void AdAnalytics::NewSpecialOfferVideoDone() {
    if (EventLoggingController* log = hub()) log->LogEvent("rw_new_special_offer_done");
}

} // namespace game
