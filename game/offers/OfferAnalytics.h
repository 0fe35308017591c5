#pragma once
// The analytics events of the offer screens; nothing is sent without the
// analytics hub.

#include <string>

namespace game {

class OfferAnalytics {
public:
    // The offer dialog showed the offer with this id.
    static void Impression(const std::string& offerId);
};

} // namespace game
