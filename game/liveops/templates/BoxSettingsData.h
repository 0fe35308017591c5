#pragma once
// The size of a call-to-action box for one box size name a template gives.

#include <string>

namespace game {

struct BoxSettingsData {
    std::string boxType;
    float scale = 1;
    float yPos = 0;
    float width = 0;
    float height = 0;
    bool operator==(const BoxSettingsData&) const = default;
};

} // namespace game
