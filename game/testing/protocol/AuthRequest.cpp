/*
 * Converts a token-bearing message to and from JSON, adding the token after the fields
 * CorvaneMessage writes and reads.
 */
#include "game/testing/protocol/AuthRequest.h"

namespace game::testing {

ProtocolValue AuthRequest::toJson() const {
    ProtocolValue json = baseJson();
    json["token"] = token;
    return json;
}

AuthRequest AuthRequest::fromJson(const ProtocolValue& json) {
    AuthRequest out;
    out.readBase(json);
    ProtocolJson::read(json, "token", out.token);
    return out;
}

} // namespace game::testing
