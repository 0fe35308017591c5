#pragma once
// The two-finger gesture of a pinch or rotate command.

#include "game/testing/protocol/TouchPoint.h"
#include "game/testing/protocol/ProtocolJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::testing {

struct GestureData {
    std::string gestureType;
    std::vector<TouchPoint> touchPoints;
    float scale = 0.0f; // end distance over start distance
    float rotation = 0.0f; // degrees
    float duration = 0.0f; // seconds

    ProtocolValue toJson() const;
    // Missing members keep their defaults.
    static GestureData fromJson(const ProtocolValue& json);
};

} // namespace game::testing
