#pragma once
// SHA-256 digests and HMAC-SHA256 message codes over bytes. Pure functions,
// safe on any thread.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest digest(std::string_view bytes);
    static Digest hmac(std::string_view key, std::string_view message);
    // Lower-case hex of a digest.
    static std::string hex(const Digest& d);
};

} // namespace platform
