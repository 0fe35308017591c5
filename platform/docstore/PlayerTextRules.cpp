/*
 * Filters text and links by fixed character rules. Names are rebuilt one code point at a time,
 * whereas links are never repaired: httpsHost either finds a plain host or gives an empty string,
 * and avatarLink compares that host with the allowed entries.
 */
#include "platform/docstore/PlayerTextRules.h"

#include "engine/text/Utf32.h"
#include "engine/util/Utf.h"

namespace platform {

namespace {

bool isBlank(char32_t c) {
    return c == U' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Characters that draw nothing, steer the text's direction or are no characters.
bool isHidden(char32_t c) {
    // U+200D lies in these ranges, so emoji joined by it come apart. The mask finds the last two
    // code points of every plane: 0x1FFFE and 0x1FFFF both give 0xFFFE.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x00AD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE ||
           (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
}

bool hostCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

} // namespace

std::optional<std::string> PlayerTextRules::playerName(std::string_view text) {
    if (!engine::isValidUtf8(text)) return std::nullopt;
    std::u32string out;
    bool pendingBlank = false;
    for (char32_t c : engine::decodeUtf8(text)) {
        if (isBlank(c)) {
            // A blank is only remembered here and written before the next visible character, which
            // drops leading and trailing ones and joins runs.
            pendingBlank = !out.empty();
            continue;
        }
        if (isHidden(c)) continue;
        // A pending blank needs room together with the character after it. With 23 code points
        // written, a plain character still fits as the 24th, but a blank and a character do not,
        // so the name never ends in a blank.
        if (out.size() + (pendingBlank ? 1 : 0) >= kMaxNameCodePoints) break;
        if (pendingBlank) out.push_back(U' ');
        pendingBlank = false;
        out.push_back(c);
    }
    if (out.empty()) return std::nullopt;
    return engine::encodeUtf8(out);
}

std::string PlayerTextRules::httpsHost(std::string_view link) {
    constexpr std::string_view kScheme = "https://";
    if (link.size() <= kScheme.size() || link.size() > kMaxLinkBytes) return {};
    if (!engine::equalsIgnoreCase(link.substr(0, kScheme.size()), kScheme)) return {};
    // Some URL parsers read a backslash as a slash and would see another host than the one found
    // here. Bytes above 0x7F pass this test, but not the one on the host.
    for (char c : link)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '\\') return {};
    std::string_view rest = link.substr(kScheme.size());
    // Without any of these characters find_first_of gives npos, and substr then takes all of the
    // rest.
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos) return {};
    if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        // The port is checked for one to five digits, not for its range. A bracketed IPv6 address
        // fails here, as what follows its first colon is not all digits.
        std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos)
            return {};
        authority = authority.substr(0, colon);
    }
    std::string host = engine::toLowerInvariant(authority);
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.find("..") != std::string::npos) return {};
    for (char c : host)
        if (!hostCharacter(c)) return {};
    return host;
}

bool PlayerTextRules::avatarLink(std::string_view link, const std::vector<std::string>& allowedHosts) {
    const std::string host = httpsHost(link);
    if (host.empty()) return false;
    for (const std::string& entry : allowedHosts) {
        const std::string allowed = engine::toLowerInvariant(entry);
        if (allowed.rfind("*.", 0) == 0) {
            // The dot stays in the suffix: "a.example.org" matches, while "example.org" and
            // "badexample.org" do not. The size test also keeps the subtraction from going below
            // zero.
            const std::string parent = allowed.substr(1); // ".example.org"
            if (host.size() > parent.size() && host.compare(host.size() - parent.size(), parent.size(), parent) == 0)
                return true;
        } else if (!allowed.empty() && host == allowed) {
            return true;
        }
    }
    return false;
}

} // namespace platform
