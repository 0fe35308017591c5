/*
 * Hashes text by its UTF-16 units, even positions into one accumulator and odd ones into the
 * other, and prints 32-bit values as hex.
 */
#include "engine/util/StringHash.h"

#include "engine/util/Utf.h"

namespace engine {

uint32_t stringHash(std::u16string_view text) {
    uint32_t a = 5381;
    uint32_t b = 5381;
    for (size_t i = 0; i < text.size() && text[i] != 0; i += 2) {
        a = (a * 33u) ^ text[i];
        if (i + 1 >= text.size() || text[i + 1] == 0) break;
        b = (b * 33u) ^ text[i + 1];
    }
    return a + b * 1566083941u;
}

uint32_t stringHash(std::string_view utf8) { return stringHash(utf8ToUtf16(utf8)); }

std::string toHexUpper(uint32_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    // Testing after the body lets zero still give "0"; 0x1F yields F first, then 1 in front of it.
    do {
        out.insert(out.begin(), digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return out;
}

} // namespace engine
