#pragma once
// Hides its object, each time it is enabled, on a listed platform, or when
// `notType` is given and does not list this one (Constants::platformType).

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"

#include <vector>

namespace game {

class DisableIfPlatform : public engine::Behaviour {
public:
    std::vector<PlatformType> platformType;
    std::vector<PlatformType> notType;
    bool skipForAmazon = false; // not read

    bool HidesOn(PlatformType current) const;
    void onEnable() override;
};

} // namespace game
