/*
 * Hands out stamps from one atomic counter starting at 1, leaving 0 free to mean no recorded
 * change in changedSince().
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

uint64_t Texture::nextStamp() {
    static constinit std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine
