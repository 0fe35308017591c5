/*
 * Converts one tree entry to and from JSON. An entry has no version or request id of its own; the
 * ObjectTreeResponse around it carries them.
 */
#include "game/testing/protocol/ObjectInfo.h"

namespace game::testing {

ProtocolValue ObjectInfo::toJson() const {
    ProtocolValue json = ProtocolValue::object();
    json["id"] = id;
    json["name"] = name;
    json["type"] = type;
    json["active"] = active;
    // Floats go through ProtocolJson::number so that a position of 0.1 is sent as 0.1 and not with
    // the extra digits of its double value.
    json["positionX"] = ProtocolJson::number(positionX);
    json["positionY"] = ProtocolJson::number(positionY);
    json["anchorId"] = anchorId;
    json["localId"] = localId;
    json["dynamicKey"] = dynamicKey;
    json["displayText"] = displayText;
    json["objectRole"] = objectRole;
    json["debugPath"] = debugPath;
    json["alpha"] = ProtocolJson::number(alpha);
    return json;
}

ObjectInfo ObjectInfo::fromJson(const ProtocolValue& json) {
    ObjectInfo out;
    ProtocolJson::read(json, "id", out.id);
    ProtocolJson::read(json, "name", out.name);
    ProtocolJson::read(json, "type", out.type);
    ProtocolJson::read(json, "active", out.active);
    ProtocolJson::read(json, "positionX", out.positionX);
    ProtocolJson::read(json, "positionY", out.positionY);
    ProtocolJson::read(json, "anchorId", out.anchorId);
    ProtocolJson::read(json, "localId", out.localId);
    ProtocolJson::read(json, "dynamicKey", out.dynamicKey);
    ProtocolJson::read(json, "displayText", out.displayText);
    ProtocolJson::read(json, "objectRole", out.objectRole);
    ProtocolJson::read(json, "debugPath", out.debugPath);
    // An answer without "alpha" leaves 1, so the object counts as opaque; the other numbers fall
    // back to 0.
    ProtocolJson::read(json, "alpha", out.alpha);
    return out;
}

} // namespace game::testing
