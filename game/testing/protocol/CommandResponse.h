#pragma once
// The answer to one command (type "response"), carrying its action and
// request id. On failure `errorCode` is an upper-case code and `error` repeats
// `errorMessage`; on success both are empty.

#include "game/testing/protocol/CorvaneMessage.h"
#include "game/testing/protocol/Command.h"
#include "game/testing/protocol/Diagnostics.h"
#include "game/testing/protocol/ProtocolJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::testing {

struct CommandResponse : CorvaneMessage {
    CommandResponse() { type = "response"; }

    bool success = false;
    std::string errorCode;
    std::string errorMessage;
    std::string data;
    Diagnostics diagnostics;
    std::string error;

    static CommandResponse ok(const Command& command, std::string data = {});
    static CommandResponse failure(const Command& command, std::string errorCode, std::string message);

    ProtocolValue toJson() const;
    // Missing members keep their defaults.
    static CommandResponse fromJson(const ProtocolValue& json);
    std::string toText() const { return ProtocolJson::compact(toJson()); }
};

} // namespace game::testing
