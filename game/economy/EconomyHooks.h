#pragma once
// What the economy tells the subsystems above it, and the one thing it asks
// of them: ads got removed (the banner hides, durable shop cards hide, the
// offers stop selling ad removal), the balance ran low (an offer may show),
// and a rewarded video for a placement (the ads play it and, once watched,
// call EconomyManager::RewardedVideoWatched with the placement). Each
// subsystem adds its hooks when it registers its types; adding again under
// the same owner replaces the hook. Process-wide like GrantHandlers; main
// thread only.

#include <string>

namespace game {

class EconomyManager;

class EconomyHooks {
public:
    using Notice = void (*)(EconomyManager& economy);
    // Starts the placement's video; false when no video can play.
    using PlayVideo = bool (*)(EconomyManager& economy, const std::string& placement);

    static void onAdsRemoved(const std::string& owner, Notice notice);
    static void onLowBalance(const std::string& owner, Notice notice);
    static void setVideoPlayer(PlayVideo play);

    // Tells every hook, in the order added.
    static void adsRemoved(EconomyManager& economy);
    static void lowBalance(EconomyManager& economy);
    // False (nothing started) without a video player.
    static bool playVideo(EconomyManager& economy, const std::string& placement);
};

} // namespace game
