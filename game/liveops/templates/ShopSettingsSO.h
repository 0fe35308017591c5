#pragma once
// The live-ops shop items the feature settings gave, in the order received.

#include "game/liveops/templates/ShopSettingsKinoaData.h"

#include <vector>

namespace game {

struct ShopSettingsSO {
    std::vector<ShopSettingsKinoaData> shopSettingsList;
    bool operator==(const ShopSettingsSO&) const = default;
};

} // namespace game
