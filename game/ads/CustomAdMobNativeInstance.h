#pragma once
// The wrapper of the native formats (interstitial and banner): it never
// loads, so its units are never ready.

#include "game/ads/CustomAdInstance.h"

namespace game {

class CustomAdMobNativeInstance : public CustomAdInstance {};

} // namespace game
