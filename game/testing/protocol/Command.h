#pragma once
// A driver's request (type "command"); `action` names what to do. Times named
// `timeout` or ending in Ms are milliseconds, durations are seconds, positions
// screen pixels from the bottom-left corner.

#include "game/testing/protocol/CorvaneMessage.h"
#include "game/testing/protocol/GestureData.h"
#include "game/testing/protocol/Selector.h"
#include "game/testing/protocol/ProtocolJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::testing {

struct Command : CorvaneMessage {
    Command() { type = "command"; }

    Selector selector;
    std::string objectId;
    float positionX = 0.0f;
    float positionY = 0.0f;
    float endPositionX = 0.0f;
    float endPositionY = 0.0f;
    std::string endObjectId;
    float duration = 0.0f;
    int32_t timeout = 0;
    int32_t preActionTimeoutMs = 0;
    int32_t postActionTimeoutMs = 0;
    std::string targetType;
    std::string methodName;
    std::vector<std::string> methodArgs;
    std::string key;
    std::string value;
    float floatValue = 0.0f;
    int32_t intValue = 0;
    std::string sceneName;
    std::string waitCondition;
    float waitPollInterval = 0.0f; // carried, never read
    int32_t minWaitMs = 0;
    GestureData gesture;
    std::string text; // scene of loadScene when sceneName is empty

    // selector.id when set, else objectId.
    const std::string& resolveTargetId() const;

    ProtocolValue toJson() const;
    // Missing members keep their defaults.
    static Command fromJson(const ProtocolValue& json);
    std::string toText() const { return ProtocolJson::compact(toJson()); }
};

} // namespace game::testing
