/*
 * Carries every parameter that an action may need in one flat record and converts it to and from
 * JSON. Both directions start with the base fields and hand the nested selector and gesture to
 * their own types. Which fields matter depends on the action, and nothing here checks that the
 * ones it needs are present.
 */
#include "game/testing/protocol/Command.h"

namespace game::testing {

// The result refers to a member of this command, so it must not outlive the command. With
// selector.id "a" and objectId "b" the answer is "a"; with both empty it is an empty string.
const std::string& Command::resolveTargetId() const {
    return selector.id.empty() ? objectId : selector.id;
}

// Writes fields even when they hold defaults, so the reader can't tell an unset duration from a
// given 0.
ProtocolValue Command::toJson() const {
    ProtocolValue json = baseJson();
    json["selector"] = selector.toJson();
    json["objectId"] = objectId;
    json["positionX"] = ProtocolJson::number(positionX);
    json["positionY"] = ProtocolJson::number(positionY);
    json["endPositionX"] = ProtocolJson::number(endPositionX);
    json["endPositionY"] = ProtocolJson::number(endPositionY);
    json["endObjectId"] = endObjectId;
    json["duration"] = ProtocolJson::number(duration);
    json["timeout"] = timeout;
    json["preActionTimeoutMs"] = preActionTimeoutMs;
    json["postActionTimeoutMs"] = postActionTimeoutMs;
    json["targetType"] = targetType;
    json["methodName"] = methodName;
    json["methodArgs"] = ProtocolJson::texts(methodArgs);
    json["key"] = key;
    json["value"] = value;
    json["floatValue"] = ProtocolJson::number(floatValue);
    json["intValue"] = intValue;
    json["sceneName"] = sceneName;
    json["waitCondition"] = waitCondition;
    json["waitPollInterval"] = ProtocolJson::number(waitPollInterval);
    json["minWaitMs"] = minWaitMs;
    json["gesture"] = gesture.toJson();
    json["text"] = text;
    return json;
}

// Keys must match toJson exactly: a misspelt one raises no error and just leaves the default in
// place.
Command Command::fromJson(const ProtocolValue& json) {
    Command out;
    out.readBase(json);
    ProtocolJson::readRecord(json, "selector", out.selector);
    ProtocolJson::read(json, "objectId", out.objectId);
    ProtocolJson::read(json, "positionX", out.positionX);
    ProtocolJson::read(json, "positionY", out.positionY);
    ProtocolJson::read(json, "endPositionX", out.endPositionX);
    ProtocolJson::read(json, "endPositionY", out.endPositionY);
    ProtocolJson::read(json, "endObjectId", out.endObjectId);
    ProtocolJson::read(json, "duration", out.duration);
    ProtocolJson::read(json, "timeout", out.timeout);
    ProtocolJson::read(json, "preActionTimeoutMs", out.preActionTimeoutMs);
    ProtocolJson::read(json, "postActionTimeoutMs", out.postActionTimeoutMs);
    ProtocolJson::read(json, "targetType", out.targetType);
    ProtocolJson::read(json, "methodName", out.methodName);
    // An argument that isn't a string arrives as empty text, so ["3", 4] becomes "3" and "" and
    // later arguments keep their positions.
    ProtocolJson::read(json, "methodArgs", out.methodArgs);
    ProtocolJson::read(json, "key", out.key);
    ProtocolJson::read(json, "value", out.value);
    ProtocolJson::read(json, "floatValue", out.floatValue);
    ProtocolJson::read(json, "intValue", out.intValue);
    ProtocolJson::read(json, "sceneName", out.sceneName);
    ProtocolJson::read(json, "waitCondition", out.waitCondition);
    ProtocolJson::read(json, "waitPollInterval", out.waitPollInterval);
    ProtocolJson::read(json, "minWaitMs", out.minWaitMs);
    ProtocolJson::readRecord(json, "gesture", out.gesture);
    ProtocolJson::read(json, "text", out.text);
    return out;
}

} // namespace game::testing
