/*
 * Converts a command's target to a JSON object and back, with the same seven keys in both
 * directions.
 */
#include "game/testing/protocol/Selector.h"

namespace game::testing {

// The index is not looked at: a selector with index 3 and no texts still counts as empty.
bool Selector::isEmpty() const {
    return id.empty() && anchor.empty() && localId.empty() && text.empty() && dynamicKey.empty() &&
           objectType.empty();
}

ProtocolValue Selector::toJson() const {
    ProtocolValue json = ProtocolValue::object();
    json["id"] = id;
    json["anchor"] = anchor;
    json["localId"] = localId;
    json["text"] = text;
    json["dynamicKey"] = dynamicKey;
    json["objectType"] = objectType;
    json["index"] = index;
    return json;
}

Selector Selector::fromJson(const ProtocolValue& json) {
    Selector out;
    // The keys must stay those of toJson; without an "index" member, out.index stays -1.
    ProtocolJson::read(json, "id", out.id);
    ProtocolJson::read(json, "anchor", out.anchor);
    ProtocolJson::read(json, "localId", out.localId);
    ProtocolJson::read(json, "text", out.text);
    ProtocolJson::read(json, "dynamicKey", out.dynamicKey);
    ProtocolJson::read(json, "objectType", out.objectType);
    ProtocolJson::read(json, "index", out.index);
    return out;
}

} // namespace game::testing
