/*
 * Puts the byte count before a message and decodes and checks it on the receiving side.
 */
#include "game/testing/protocol/MessageFraming.h"

#include "game/testing/protocol/ProtocolConstants.h"

namespace game::testing {

std::string MessageFraming::frame(std::string_view json) {
    const auto n = static_cast<uint32_t>(json.size());
    std::string out;
    out.reserve(kHeaderBytes + json.size());
    // Highest byte first, whatever the machine's byte order: 300 bytes give 00 00 01 2C.
    out.push_back(static_cast<char>((n >> 24) & 0xFF));
    out.push_back(static_cast<char>((n >> 16) & 0xFF));
    out.push_back(static_cast<char>((n >> 8) & 0xFF));
    out.push_back(static_cast<char>(n & 0xFF));
    out.append(json);
    return out;
}

// The bytes are unsigned so that values from 0x80 up don't sign-extend in the shifts. FF FF FF FF
// decodes to -1, which validLength rejects.
int32_t MessageFraming::decodeLength(const unsigned char header[kHeaderBytes]) {
    const uint32_t n = (static_cast<uint32_t>(header[0]) << 24) | (static_cast<uint32_t>(header[1]) << 16) |
                       (static_cast<uint32_t>(header[2]) << 8) | static_cast<uint32_t>(header[3]);
    return static_cast<int32_t>(n);
}

bool MessageFraming::validLength(int32_t length) {
    return length >= 1 && length <= ProtocolConstants::kMaxMessageBytes;
}

} // namespace game::testing
