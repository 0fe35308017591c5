#pragma once
// Bytes from the kernel's random generator (getrandom(2)), for ids that must
// neither collide nor be guessed: a player id, a document id. Not seedable;
// gameplay chance uses engine::Random. Safe on any thread.

#include <cstdint>
#include <span>

namespace engine {

class SecureRandom {
public:
    // Throws std::system_error when the kernel gives no random bytes.
    static void fill(std::span<uint8_t> out);
    // Uniform in [0, bound), without modulo bias; 0 when bound is 0.
    static uint64_t below(uint64_t bound);
};

} // namespace engine
