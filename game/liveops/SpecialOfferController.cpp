#include "game/liveops/SpecialOfferController.h"

namespace game {

std::string SpecialOfferController::GetDurationOfSpecialOffer(SpecialOfferType type) const {
    auto it = remainingText.find(type);
    return it == remainingText.end() ? std::string() : it->second;
}

} // namespace game
