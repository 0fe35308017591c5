#pragma once
// What the server offers (type and action "capabilities"); the first message
// a client receives, and the answer to a "getCapabilities" query.

#include "game/testing/protocol/CorvaneMessage.h"
#include "game/testing/protocol/ProtocolConstants.h"
#include "game/testing/protocol/ProtocolJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::testing {

struct CapabilityReport : CorvaneMessage {
    CapabilityReport() { type = "capabilities"; action = "capabilities"; }

    std::string pluginVersion = ProtocolConstants::kPluginVersion;
    std::vector<std::string> supportedActions = supportedActionNames();
    std::vector<std::string> registeredAdapters; // game names, in registration order
    std::string activeScene;
    bool hasInputSystem = true;

    // The 20 actions, in the order the report lists them.
    static std::vector<std::string> supportedActionNames();

    ProtocolValue toJson() const;
    // Missing members keep their defaults.
    static CapabilityReport fromJson(const ProtocolValue& json);
    std::string toText() const { return ProtocolJson::compact(toJson()); }
};

} // namespace game::testing
