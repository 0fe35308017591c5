#pragma once
// UTF-8 <-> UTF-16 conversion, and case helpers that follow the invariant
// culture for ASCII letters only (every other character is left unchanged).

#include <string>
#include <string_view>

namespace engine {

// Invalid UTF-8 (stray or overlong bytes, encoded surrogates, cut sequences)
// becomes U+FFFD, one per maximal invalid subpart, as .NET's decoder does.
std::u16string utf8ToUtf16(std::string_view utf8);

// Unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

bool isValidUtf8(std::string_view text);

std::string toUpperInvariant(std::string_view text);
std::string toLowerInvariant(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

} // namespace engine
