/*
 * Supplies the fields shared by the messages: derived types begin toJson with baseJson and
 * fromJson with readBase.
 */
#include "game/testing/protocol/CorvaneMessage.h"

namespace game::testing {

ProtocolValue CorvaneMessage::baseJson() const {
    ProtocolValue json = ProtocolValue::object();
    json["protocolVersion"] = protocolVersion;
    json["type"] = type;
    json["action"] = action;
    json["requestId"] = requestId;
    return json;
}

// A "type" or "action" in the JSON replaces the one set by the derived constructor, so a Command
// can come out with another type.
void CorvaneMessage::readBase(const ProtocolValue& json) {
    ProtocolJson::read(json, "protocolVersion", protocolVersion);
    ProtocolJson::read(json, "type", type);
    ProtocolJson::read(json, "action", action);
    ProtocolJson::read(json, "requestId", requestId);
}

CorvaneMessage CorvaneMessage::fromJson(const ProtocolValue& json) {
    CorvaneMessage out;
    out.readBase(json);
    return out;
}

} // namespace game::testing
