#pragma once
// A tap or swipe of the player (type "input", action "tap" or "swipe"),
// sent to every client.

#include "game/testing/protocol/CorvaneMessage.h"
#include "game/testing/protocol/GestureData.h"
#include "game/testing/protocol/ProtocolJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::testing {

struct InputEvent : CorvaneMessage {
    InputEvent() { type = "input"; }

    std::string objectId;
    std::string objectName;
    std::string objectType;
    float positionX = 0.0f;
    float positionY = 0.0f;
    float endPositionX = 0.0f;
    float endPositionY = 0.0f;
    std::string endObjectId;
    std::string endObjectName;
    std::string endObjectType;
    float duration = 0.0f; // seconds from press to release
    int64_t timestamp = 0; // Unix milliseconds, UTC
    std::string sceneName;
    GestureData gesture; // not filled by the capture

    ProtocolValue toJson() const;
    // Missing members keep their defaults.
    static InputEvent fromJson(const ProtocolValue& json);
    std::string toText() const { return ProtocolJson::compact(toJson()); }
};

} // namespace game::testing
