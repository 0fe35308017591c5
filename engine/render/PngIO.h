#pragma once
// Reads and writes PNG files as RGBA8 images (any PNG colour type is
// converted on read). Writes go to a temporary file that is renamed over the
// target, so a reader never sees half a file.

#include "engine/render/Image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PngIO {
public:
    static constexpr uint64_t kNoPixelLimit = UINT64_MAX;

    // nullopt with *error set when the file is missing or not a PNG image,
    // or when its header claims more than `maxPixels` pixels (then nothing
    // is decoded).
    static std::optional<Image> read(const std::filesystem::path& file, std::string* error = nullptr,
                                     uint64_t maxPixels = kNoPixelLimit);
    static std::optional<Image> decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr,
                                       uint64_t maxPixels = kNoPixelLimit);
    // False with *error set when the image is empty or the file cannot be written.
    static bool write(const std::filesystem::path& file, const Image& image, std::string* error = nullptr);
    static std::optional<std::vector<uint8_t>> encode(const Image& image, std::string* error = nullptr);
};

} // namespace engine
