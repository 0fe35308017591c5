/*
 * Creates the answer to a command and converts it to and from JSON. ok and failure copy the
 * command's action and request id, by which the driver matches answer to request.
 */
#include "game/testing/protocol/CommandResponse.h"

#include <utility>

namespace game::testing {

CommandResponse CommandResponse::ok(const Command& command, std::string data) {
    CommandResponse r;
    r.action = command.action;
    r.requestId = command.requestId;
    r.success = true;
    r.data = std::move(data);
    return r;
}

// Leaves data empty and diagnostics at their defaults.
CommandResponse CommandResponse::failure(const Command& command, std::string errorCode, std::string message) {
    CommandResponse r;
    r.action = command.action;
    r.requestId = command.requestId;
    r.success = false;
    r.errorCode = std::move(errorCode);
    // Copied here and moved only on the next line; in the other order errorMessage would be taken
    // from a string already emptied by the move.
    r.errorMessage = message;
    r.error = std::move(message);
    return r;
}

ProtocolValue CommandResponse::toJson() const {
    ProtocolValue json = baseJson();
    json["success"] = success;
    json["errorCode"] = errorCode;
    json["errorMessage"] = errorMessage;
    json["data"] = data;
    json["diagnostics"] = diagnostics.toJson();
    json["error"] = error;
    return json;
}

CommandResponse CommandResponse::fromJson(const ProtocolValue& json) {
    CommandResponse out;
    out.readBase(json);
    ProtocolJson::read(json, "success", out.success);
    ProtocolJson::read(json, "errorCode", out.errorCode);
    ProtocolJson::read(json, "errorMessage", out.errorMessage);
    ProtocolJson::read(json, "data", out.data);
    ProtocolJson::readRecord(json, "diagnostics", out.diagnostics);
    ProtocolJson::read(json, "error", out.error);
    return out;
}

} // namespace game::testing
