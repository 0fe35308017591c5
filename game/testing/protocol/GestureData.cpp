/*
 * Converts a gesture to and from JSON as a nested object, without base message fields, for Command
 * and InputEvent to embed.
 */
#include "game/testing/protocol/GestureData.h"

namespace game::testing {

ProtocolValue GestureData::toJson() const {
    ProtocolValue json = ProtocolValue::object();
    json["gestureType"] = gestureType;
    json["touchPoints"] = ProtocolJson::records(touchPoints);
    // A scale of 0 is the unset default, not a real ratio, and it is written like any other value.
    json["scale"] = ProtocolJson::number(scale);
    json["rotation"] = ProtocolJson::number(rotation);
    json["duration"] = ProtocolJson::number(duration);
    return json;
}

GestureData GestureData::fromJson(const ProtocolValue& json) {
    GestureData out;
    ProtocolJson::read(json, "gestureType", out.gestureType);
    ProtocolJson::readRecords(json, "touchPoints", out.touchPoints);
    ProtocolJson::read(json, "scale", out.scale);
    ProtocolJson::read(json, "rotation", out.rotation);
    ProtocolJson::read(json, "duration", out.duration);
    return out;
}

} // namespace game::testing
