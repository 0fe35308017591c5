/*
 * Forwards an offer's impression to the event logger when one exists, and otherwise does nothing.
 */
#include "game/offers/OfferAnalytics.h"

#include "game/analytics/EventLoggingController.h"

namespace game {

void OfferAnalytics::Impression(const std::string& offerId) {
    if (EventLoggingController* log = EventLoggingController::instance.get()) log->LogPurchaseStatusImpression(offerId);
}

} // namespace game
