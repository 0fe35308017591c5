/*
 * Decodes UTF-8 by stepping through the bytes with one shared decoder, and encodes by way of
 * UTF-16.
 */
#include "engine/text/Utf32.h"

#include "engine/util/Utf.h"

namespace engine {

namespace {

// Decodes one sequence at `i`; advances `i`. Invalid input gives U+FFFD and one byte.
char32_t next(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or an
    // impossible lead.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1Fu) : len == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b >> 6) != 2) {
            // Only the lead byte is consumed, so decoding resumes right after it: E2 82 41 gives
            // U+FFFD, U+FFFD, 'A'.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Smallest code point allowed for each length, which rejects overlong forms such as C0 80.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(len);
    return cp;
}

} // namespace

void decodeUtf8(std::string_view utf8, std::u32string& codePoints, std::vector<size_t>& offsets) {
    codePoints.clear();
    offsets.clear();
    for (size_t i = 0; i < utf8.size();) {
        // Recorded first, because next moves i.
        offsets.push_back(i);
        codePoints.push_back(next(utf8, i));
    }
}

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) out.push_back(next(utf8, i));
    return out;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::u16string utf16;
    utf16.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        if (c < 0x10000) {
            utf16 += static_cast<char16_t>(c);
        } else {
            // Surrogate pair: U+1F600 leaves 0xF600, giving D83D and DE00.
            utf16 += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            utf16 += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return utf16ToUtf8(utf16);
}

} // namespace engine
