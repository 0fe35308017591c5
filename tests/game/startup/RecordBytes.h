#pragma once
// Bytes of progress records for tests: a file's bytes, a number as the
// format writes it, and a record with one pattern replaced.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace record_bytes {

inline std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Four bytes, little-endian.
inline std::string le(std::int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[static_cast<size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFFu);
    return s;
}

// Replaces the first occurrence of `from` (which must be there) by `to`.
inline std::string patched(std::string bytes, const std::string& from, const std::string& to) {
    const auto at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << "pattern not in the record";
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

} // namespace record_bytes
