/*
 * Converts the object list to and from JSON, with each entry converted by ObjectInfo and the
 * list's order kept.
 */
#include "game/testing/protocol/ObjectTreeResponse.h"

namespace game::testing {

ProtocolValue ObjectTreeResponse::toJson() const {
    ProtocolValue json = baseJson();
    json["objects"] = ProtocolJson::records(objects);
    return json;
}

ObjectTreeResponse ObjectTreeResponse::fromJson(const ProtocolValue& json) {
    ObjectTreeResponse out;
    out.readBase(json);
    ProtocolJson::readRecords(json, "objects", out.objects);
    return out;
}

} // namespace game::testing
