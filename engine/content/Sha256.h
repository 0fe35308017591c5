#pragma once
// SHA-256 of a byte stream, fed in pieces; hex() gives the lower-case
// digest. One object per digest; not thread-safe.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Sha256 {
public:
    Sha256();
    void update(const void* data, size_t size);
    void update(std::string_view text) { update(text.data(), text.size()); }
    // Ends the digest; later updates start nothing new.
    std::string hex();

    static std::string of(std::string_view bytes);

private:
    void block(const uint8_t* p);

    std::array<uint32_t, 8> h_;
    std::array<uint8_t, 64> buffer_{};
    size_t used_ = 0;
    uint64_t length_ = 0;
    bool finished_ = false;
    std::string digest_;
};

} // namespace engine
