/*
 * Creates, parses and prints GUIDs whose bytes are held in the order of their text digits. Both
 * generators fill 16 bytes and pass them through versionFour. The conversions from and to .NET's
 * layout share swapGroups, which undoes itself when applied twice.
 */
#include "engine/util/Guid.h"

#include "engine/util/Random.h"
#include "engine/util/SecureRandom.h"

#include <algorithm>

namespace engine {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reverses the first three groups: text order <-> .NET byte order.
Guid::Bytes swapGroups(Guid::Bytes b) {
    // The groups are 4, 2 and 2 bytes long: 00112233-4455-6677 becomes 33 22 11 00 55 44 77 66.
    // The last eight bytes stay in place.
    std::reverse(b.begin(), b.begin() + 4);
    std::reverse(b.begin() + 4, b.begin() + 6);
    std::reverse(b.begin() + 6, b.begin() + 8);
    return b;
}

// Sets the version 4 and RFC 4122 variant bits over random bytes.
Guid versionFour(Guid::Bytes b) {
    // Only the high bits are replaced: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in byte 8.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
    return Guid(b);
}

} // namespace

Guid Guid::newV4() {
    Bytes b{};
    SecureRandom::fill(b);
    return versionFour(b);
}

Guid Guid::newV4(Random& random) {
    Bytes b{};
    random.fill(b);
    return versionFour(b);
}

std::optional<Guid> Guid::parse(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // The brackets must match and enclose the dashed form; 38 is 36 plus the two of them.
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    const bool dashed = text.size() == 36;
    // Fixing the length at 32 or 36 keeps every index in the loop within the text.
    if (!dashed && text.size() != 32) return std::nullopt;
    Bytes b{};
    size_t pos = 0;
    for (int i = 0; i < 16; ++i) {
        // Dashes belong before these bytes only; one elsewhere fails as a hex digit.
        if (dashed && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (text[pos] != '-') return std::nullopt;
            ++pos;
        }
        const int hi = hexValue(text[pos]);
        const int lo = hexValue(text[pos + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        b[i] = static_cast<uint8_t>(hi * 16 + lo);
        pos += 2;
    }
    return Guid(b);
}

Guid Guid::fromByteArray(const Bytes& dotNetBytes) { return Guid(swapGroups(dotNetBytes)); }

Guid::Bytes Guid::toByteArray() const { return swapGroups(bytes_); }

std::string Guid::toString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[bytes_[i] >> 4];
        out += digits[bytes_[i] & 0xF];
    }
    return out;
}

} // namespace engine
