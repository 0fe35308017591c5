/*
 * Fills buffers from the kernel and draws bounded integers from those bytes, keeping no state
 * between calls.
 */
#include "engine/util/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace engine {

void SecureRandom::fill(std::span<uint8_t> out) {
    size_t done = 0;
    while (done < out.size()) {
        // May return fewer bytes than asked for, so the loop continues from done.
        const ssize_t n = ::getrandom(out.data() + done, out.size() - done, 0);
        if (n < 0) {
            // A signal interrupted the call before any bytes arrived; try again.
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        done += static_cast<size_t>(n);
    }
}

uint64_t SecureRandom::below(uint64_t bound) {
    if (bound == 0) return 0;
    // Values at or over the largest multiple of `bound` are drawn again.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    // For bound 10 the limit ends in 610, a multiple of 10, so each remainder is equally likely.
    for (;;) {
        uint64_t value = 0;
        fill(std::span<uint8_t>(reinterpret_cast<uint8_t*>(&value), sizeof value));
        if (value < limit) return value % bound;
    }
}

} // namespace engine
