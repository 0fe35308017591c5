/*
 * Converts a captured player input to and from JSON. The base fields come first, then the start
 * and end objects, the positions and the timing, with the gesture nested as its own object. Fields
 * are written whatever the action, so a tap carries the end fields too.
 */
#include "game/testing/protocol/InputEvent.h"

namespace game::testing {

ProtocolValue InputEvent::toJson() const {
    ProtocolValue json = baseJson();
    json["objectId"] = objectId;
    json["objectName"] = objectName;
    json["objectType"] = objectType;
    json["positionX"] = ProtocolJson::number(positionX);
    json["positionY"] = ProtocolJson::number(positionY);
    json["endPositionX"] = ProtocolJson::number(endPositionX);
    json["endPositionY"] = ProtocolJson::number(endPositionY);
    json["endObjectId"] = endObjectId;
    json["endObjectName"] = endObjectName;
    json["endObjectType"] = endObjectType;
    json["duration"] = ProtocolJson::number(duration);
    // Kept as a 64-bit integer and not passed through ProtocolJson::number: a float holds about 7
    // digits, too few for a 13-digit millisecond count.
    json["timestamp"] = timestamp;
    json["sceneName"] = sceneName;
    json["gesture"] = gesture.toJson();
    return json;
}

InputEvent InputEvent::fromJson(const ProtocolValue& json) {
    InputEvent out;
    out.readBase(json);
    ProtocolJson::read(json, "objectId", out.objectId);
    ProtocolJson::read(json, "objectName", out.objectName);
    ProtocolJson::read(json, "objectType", out.objectType);
    ProtocolJson::read(json, "positionX", out.positionX);
    ProtocolJson::read(json, "positionY", out.positionY);
    ProtocolJson::read(json, "endPositionX", out.endPositionX);
    ProtocolJson::read(json, "endPositionY", out.endPositionY);
    ProtocolJson::read(json, "endObjectId", out.endObjectId);
    ProtocolJson::read(json, "endObjectName", out.endObjectName);
    ProtocolJson::read(json, "endObjectType", out.endObjectType);
    ProtocolJson::read(json, "duration", out.duration);
    ProtocolJson::read(json, "timestamp", out.timestamp);
    ProtocolJson::read(json, "sceneName", out.sceneName);
    // The gesture is an object of its own, so it goes through readRecord, not the plain read
    // overloads.
    ProtocolJson::readRecord(json, "gesture", out.gesture);
    return out;
}

} // namespace game::testing
