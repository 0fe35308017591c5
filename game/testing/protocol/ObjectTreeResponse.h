#pragma once
// The tagged objects (type and action "objectTree"), in the id registry's order.

#include "game/testing/protocol/CorvaneMessage.h"
#include "game/testing/protocol/ObjectInfo.h"
#include "game/testing/protocol/ProtocolJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::testing {

struct ObjectTreeResponse : CorvaneMessage {
    ObjectTreeResponse() { type = "objectTree"; action = "objectTree"; }

    std::vector<ObjectInfo> objects;

    ProtocolValue toJson() const;
    // Missing members keep their defaults.
    static ObjectTreeResponse fromJson(const ProtocolValue& json);
    std::string toText() const { return ProtocolJson::compact(toJson()); }
};

} // namespace game::testing
