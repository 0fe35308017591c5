#pragma once
// UTF-8 <-> code points for the text engine. Invalid bytes decode as
// U+FFFD, one per byte; encoding goes through engine/util/Utf.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::u32string decodeUtf8(std::string_view utf8);
// The code points and, for each, the byte offset where it starts.
void decodeUtf8(std::string_view utf8, std::u32string& codePoints, std::vector<size_t>& offsets);
std::string encodeUtf8(std::u32string_view codePoints);

} // namespace engine
