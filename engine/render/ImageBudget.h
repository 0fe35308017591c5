#pragma once
// How many decoded pixels images may cost. One image holds at most
// kMaxImagePixels; the textures made through hold() together hold at most
// totalPixels() while they live. A PNG that claims more is not decoded (its
// header is enough to know), so a small file cannot cost a gigabyte.
// Safe on any thread.

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class ImageBudget {
public:
    static constexpr uint64_t kMaxImagePixels = uint64_t{4096} * 4096;   // 64 MiB as RGBA8
    static constexpr uint64_t kMaxTotalPixels = uint64_t{64} * 1024 * 1024; // 256 MiB as RGBA8

    // Pixels one more image may have now: the per-image limit, or what is
    // left of the total when that is less.
    static uint64_t available();
    // Pixels held by live textures made through hold().
    static uint64_t heldPixels();
    // The total; kMaxTotalPixels until changed (a small device, a test).
    static uint64_t totalPixels();
    static void setTotalPixels(uint64_t pixels);

    // A texture whose pixels count against the total until its last
    // reference goes.
    static std::shared_ptr<const Texture> hold(Image image, FilterMode filter, std::string name);
};

} // namespace engine
