#include "game/analytics/UserEarningsController.h"

namespace game {

float UserEarningsController::getUserTotalEarningsInUsDollarsForLevelComplete(int) { return totalEarningsUsd; }

float UserEarningsController::getUserAdsEarningsInUsDollarsForLevelComplete(int) { return adEarningsUsd; }

} // namespace game
