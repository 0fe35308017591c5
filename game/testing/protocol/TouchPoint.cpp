/*
 * Converts one finger of a gesture to JSON and back under matching keys.
 */
#include "game/testing/protocol/TouchPoint.h"

namespace game::testing {

ProtocolValue TouchPoint::toJson() const {
    ProtocolValue json = ProtocolValue::object();
    json["fingerId"] = fingerId;
    // Through number(), 0.1f is written as 0.1 and not as the longer decimal its widened double
    // would give.
    json["positionX"] = ProtocolJson::number(positionX);
    json["positionY"] = ProtocolJson::number(positionY);
    return json;
}

TouchPoint TouchPoint::fromJson(const ProtocolValue& json) {
    TouchPoint out;
    ProtocolJson::read(json, "fingerId", out.fingerId);
    ProtocolJson::read(json, "positionX", out.positionX);
    ProtocolJson::read(json, "positionY", out.positionY);
    return out;
}

} // namespace game::testing
