#pragma once
// The Content-Range header of a 206 response, "bytes FIRST-LAST/SIZE" or
// "bytes FIRST-LAST/*" (RFC 9110): which bytes the body holds, of a file of
// how many. Numbers that do not fit 64 bits, a last byte before the first or
// at or past the size, and any other shape are refused.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct ContentRange {
    uint64_t first = 0;
    uint64_t last = 0;            // inclusive
    std::optional<uint64_t> size; // nullopt for "*"

    static std::optional<ContentRange> parse(std::string_view header);
};

} // namespace engine
