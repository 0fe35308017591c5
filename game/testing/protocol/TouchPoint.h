#pragma once
// One finger of a two-finger gesture, in screen pixels.

#include "game/testing/protocol/ProtocolJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::testing {

struct TouchPoint {
    int32_t fingerId = 0;
    float positionX = 0.0f;
    float positionY = 0.0f;

    ProtocolValue toJson() const;
    // Missing members keep their defaults.
    static TouchPoint fromJson(const ProtocolValue& json);
};

} // namespace game::testing
