/*
 * Converts the details of a command's run to and from JSON, as a plain object without the base
 * message fields, since it travels inside a CommandResponse.
 */
#include "game/testing/protocol/Diagnostics.h"

namespace game::testing {

ProtocolValue Diagnostics::toJson() const {
    ProtocolValue json = ProtocolValue::object();
    json["resolvedTarget"] = resolvedTarget;
    json["activeCamera"] = activeCamera;
    json["adapterUsed"] = adapterUsed;
    json["executionTimeMs"] = ProtocolJson::number(executionTimeMs);
    json["warnings"] = ProtocolJson::texts(warnings);
    return json;
}

Diagnostics Diagnostics::fromJson(const ProtocolValue& json) {
    Diagnostics out;
    ProtocolJson::read(json, "resolvedTarget", out.resolvedTarget);
    ProtocolJson::read(json, "activeCamera", out.activeCamera);
    ProtocolJson::read(json, "adapterUsed", out.adapterUsed);
    // Read into a float from a number that toJson wrote in its short decimal form.
    ProtocolJson::read(json, "executionTimeMs", out.executionTimeMs);
    ProtocolJson::read(json, "warnings", out.warnings);
    return out;
}

} // namespace game::testing
