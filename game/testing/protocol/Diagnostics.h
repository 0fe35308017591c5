#pragma once
// Details of how a command ran; sent with every response, always with empty values.

#include "game/testing/protocol/ProtocolJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::testing {

struct Diagnostics {
    std::string resolvedTarget;
    std::string activeCamera;
    std::string adapterUsed;
    float executionTimeMs = 0.0f;
    std::vector<std::string> warnings;

    ProtocolValue toJson() const;
    // Missing members keep their defaults.
    static Diagnostics fromJson(const ProtocolValue& json);
};

} // namespace game::testing
