#pragma once
// Names one loaded clip in an AudioClipLibrary; reads as empty once the clip
// is released (the generation no longer matches).

#include <cstdint>

namespace engine {

struct AudioClipHandle {
    uint32_t index = 0;
    uint32_t generation = 0; // 0: no clip
    explicit operator bool() const { return generation != 0; }
    bool operator==(const AudioClipHandle&) const = default;
};

} // namespace engine
