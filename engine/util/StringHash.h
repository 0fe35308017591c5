#pragma once
// The 32-bit text hash that some stored file names and ids depend on. It runs
// over UTF-16 code units with two interleaved djb2-style accumulators, and it
// stops at the first NUL code unit. Values must never change.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Hash of UTF-8 text (converted to UTF-16 code units first).
uint32_t stringHash(std::string_view utf8);
uint32_t stringHash(std::u16string_view utf16);

// Upper-case hex without leading zeros ("0" for zero).
std::string toHexUpper(uint32_t value);

} // namespace engine
