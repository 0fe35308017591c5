#include "game/ads/AdsManager.h"

#include "engine/log/Log.h"

namespace game {

void AdsManager::awake() { instance = this; }

void AdsManager::InitializeAds() {
    if (adsInitialized) return;
    adsInitialized = true;
    engine::Log::info("AdsManager", "ads started");
}

} // namespace game
