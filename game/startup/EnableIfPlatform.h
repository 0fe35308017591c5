#pragma once
// Shows its object exactly on the listed platforms (Constants::platformType),
// each time it is enabled.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"

#include <vector>

namespace game {

class EnableIfPlatform : public engine::Behaviour {
public:
    std::vector<PlatformType> platformType;
    void onEnable() override;
};

} // namespace game
