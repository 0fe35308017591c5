#pragma once
// Decodes JPEG pictures (baseline and progressive, grey or colour) into
// opaque RGBA8 images through libjpeg-turbo. A corrupt or truncated picture
// is refused with an error, never half-decoded.

#include "engine/render/Image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class JpegIO {
public:
    static constexpr uint64_t kNoPixelLimit = UINT64_MAX;

    // True when the bytes start like a JPEG file.
    static bool isJpeg(const std::vector<uint8_t>& bytes);
    // nullopt with *error set when the bytes are not a whole JPEG picture,
    // or when its header claims more than `maxPixels` pixels (then nothing
    // is decoded).
    static std::optional<Image> decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr,
                                       uint64_t maxPixels = kNoPixelLimit);
};

} // namespace engine
