/*
 * Gets an image's pixel size from its first 24 bytes. read() loads them into a stack buffer and
 * passes parse() the count it really got, so both entry points share the same checks and messages.
 */
#include "engine/content/PngHeader.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kHeaderBytes = 24; // signature, chunk length, "IHDR", width, height

// Each byte is widened before its shift, so a top byte of 0x80 or more cannot overflow a signed
// int; 00 00 01 2C gives 300.
uint32_t bigEndian(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

std::optional<PngSize> fail(std::string* error, const char* text) {
    if (error) *error = text;
    return std::nullopt;
}

} // namespace

std::optional<PngSize> PngHeader::parse(const unsigned char* bytes, size_t size, std::string* error) {
    // Must come first: the checks below read at fixed offsets, up to byte 23.
    if (size < kHeaderBytes) return fail(error, "too short for a PNG image");
    if (std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return fail(error, "not a PNG image");
    if (std::memcmp(bytes + 12, "IHDR", 4) != 0) return fail(error, "PNG image without an IHDR chunk first");
    uint32_t w = bigEndian(bytes + 16);
    uint32_t h = bigEndian(bytes + 20);
    // PNG limits both sides to 2^31 - 1; zero is invalid.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return fail(error, "PNG image with a bad size");
    return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PngSize> PngHeader::read(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(error, "cannot read the image");
    unsigned char bytes[kHeaderBytes] = {};
    in.read(reinterpret_cast<char*>(bytes), kHeaderBytes);
    // A shorter file gives a gcount() below 24, which parse() rejects before looking at the zeroed
    // tail.
    return parse(bytes, static_cast<size_t>(in.gcount()), error);
}

} // namespace engine
