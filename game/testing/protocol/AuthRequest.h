#pragma once
// The first message a client sends to a server that has a token (type and
// action "auth"). A server without a token never asks for it.

#include "game/testing/protocol/CorvaneMessage.h"
#include "game/testing/protocol/ProtocolJson.h"

#include <string>

namespace game::testing {

struct AuthRequest : CorvaneMessage {
    AuthRequest() { type = "auth"; action = "auth"; }

    std::string token;

    ProtocolValue toJson() const;
    // Missing members keep their defaults.
    static AuthRequest fromJson(const ProtocolValue& json);
    std::string toText() const { return ProtocolJson::compact(toJson()); }
};

} // namespace game::testing
