#pragma once
// The pixel size of a PNG image, read from its IHDR chunk (no decoding).

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct PngSize {
    int width = 0;
    int height = 0;
};

class PngHeader {
public:
    // The size, or nullopt with *error set when the file cannot be read or
    // does not start like a PNG image.
    static std::optional<PngSize> read(const std::filesystem::path& file, std::string* error = nullptr);
    // The same from the first bytes of a file (24 are needed).
    static std::optional<PngSize> parse(const unsigned char* bytes, size_t size, std::string* error = nullptr);
};

} // namespace engine
