/*
 * Hides the banner on each enable, if an ads manager exists.
 */
#include "game/ui/levellist/LevelsSection.h"

#include "game/ads/AdsManager.h"

namespace game {

void LevelsSection::onEnable() {
    if (AdsManager* ads = AdsManager::instance.get()) ads->HideBannerGameScreen();
}

} // namespace game
