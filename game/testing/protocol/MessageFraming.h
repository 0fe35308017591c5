#pragma once
// The frame of every message on the wire: a 4-byte big-endian signed byte
// count, then that many bytes of UTF-8 JSON. A count below 1 or above
// ProtocolConstants::kMaxMessageBytes is invalid.

#include <cstdint>
#include <string>
#include <string_view>

namespace game::testing {

class MessageFraming {
public:
    static constexpr size_t kHeaderBytes = 4;

    // The text behind its byte count, ready for one write.
    static std::string frame(std::string_view json);
    static int32_t decodeLength(const unsigned char header[kHeaderBytes]);
    static bool validLength(int32_t length);
};

} // namespace game::testing
