#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding), as .NET's Convert.
// decode skips white space, needs padding to a multiple of four characters and
// rejects any other character; unused low bits of the last group are ignored.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string base64Encode(std::span<const uint8_t> bytes);
std::string base64Encode(std::string_view bytes);
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

} // namespace engine
