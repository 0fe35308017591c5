#pragma once
// The base of every protocol message: version, kind, action and request id.
// Written first in each message's JSON, in this order.

#include "game/testing/protocol/ProtocolConstants.h"
#include "game/testing/protocol/ProtocolJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::testing {

struct CorvaneMessage {
    int32_t protocolVersion = ProtocolConstants::kVersion; // not checked on read
    std::string type;      // "command", "query", "response", "capabilities", "objectTree", "input"
    std::string action;
    std::string requestId; // the driver's; repeated in the answer to a command

    ProtocolValue toJson() const { return baseJson(); }
    static CorvaneMessage fromJson(const ProtocolValue& json);
    std::string toText() const { return ProtocolJson::compact(toJson()); }

protected:
    ProtocolValue baseJson() const;
    void readBase(const ProtocolValue& json);
};

} // namespace game::testing
