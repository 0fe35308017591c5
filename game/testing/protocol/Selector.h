#pragma once
// The target of a command. Commands read only `id`; `index` -1 means none.

#include "game/testing/protocol/ProtocolJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::testing {

struct Selector {
    std::string id;
    std::string anchor;
    std::string localId;
    std::string text;
    std::string dynamicKey;
    std::string objectType;
    int32_t index = -1;

    // True when all six texts are empty.
    bool isEmpty() const;

    ProtocolValue toJson() const;
    // Missing members keep their defaults.
    static Selector fromJson(const ProtocolValue& json);
};

} // namespace game::testing
