#pragma once
// One entry of the object tree: a tagged object, its id and where it is.

#include "game/testing/protocol/ProtocolJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::testing {

struct ObjectInfo {
    std::string id; // the registry key
    std::string name;
    std::string type; // type word: Button, Text, ..., GameObject
    bool active = false; // active in the hierarchy
    float positionX = 0.0f; // world position
    float positionY = 0.0f;
    std::string anchorId;
    std::string localId;
    std::string dynamicKey;
    std::string displayText;
    std::string objectRole;
    std::string debugPath; // raw names from the scene root, joined by "/"
    // How opaque it draws: its graphic's colour alpha times the canvas
    // groups above it, or its sprite's colour alpha; 1 when the answer has none.
    float alpha = 1.0f;

    ProtocolValue toJson() const;
    // Missing members keep their defaults.
    static ObjectInfo fromJson(const ProtocolValue& json);
};

} // namespace game::testing
