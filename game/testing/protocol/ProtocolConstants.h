#pragma once
// Fixed values of the test wire protocol.

#include <cstdint>

namespace game::testing {

struct ProtocolConstants {
    static constexpr int kVersion = 2;
    static constexpr const char* kPluginVersion = "0.1.0";
    static constexpr int kDefaultPort = 7654;
    // A frame's payload holds 1 to kMaxMessageBytes bytes.
    static constexpr int32_t kMaxMessageBytes = 1048576;
};

} // namespace game::testing
