/*
 * Maps case one code point at a time: text is decoded, each character goes through the language's
 * dotted-i rule and then the invariant mapping, and the result is encoded again. Beyond ASCII and
 * the two special i letters, the mapping depends on a Unicode locale being installed.
 */
#include "engine/text/TextCase.h"

#include "engine/text/Utf32.h"
#include "engine/util/Utf.h"

#include <cwctype>
#include <locale>

namespace engine {

namespace {

// The C library's Unicode tables (the C.UTF-8 locale); null when absent.
const std::ctype<wchar_t>* unicodeTables() {
    static const std::ctype<wchar_t>* tables = []() -> const std::ctype<wchar_t>* {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            try {
                // A missing locale throws and leaves this static uninitialised, so the next name
                // gets its turn. It is static because the facet must not outlive the locales that
                // hold it.
                static const std::locale loc(name);
                return &std::use_facet<std::ctype<wchar_t>>(loc);
            } catch (const std::exception&) {
            }
        }
        return nullptr;
    }();
    return tables;
}

template <bool Upper> char32_t mapInvariant(char32_t c) {
    if (c < 0x80) {
        if (Upper && c >= 'a' && c <= 'z') return c - 32;
        if (!Upper && c >= 'A' && c <= 'Z') return c + 32;
        return c;
    }
    // Settled before the tables are asked, so both letters map the same way whether or not a
    // locale was found.
    if (c == 0x130) return Upper ? c : U'i';
    if (c == 0x131) return Upper ? U'I' : c;
    const std::ctype<wchar_t>* t = unicodeTables();
    if (!t) return c;
    const auto w = static_cast<wchar_t>(c);
    return static_cast<char32_t>(Upper ? t->toupper(w) : t->tolower(w));
}

template <bool Upper> std::string mapText(std::string_view utf8, std::string_view language) {
    std::u32string text = decodeUtf8(utf8);
    for (char32_t& c : text) c = Upper ? TextCase::toUpper(c, language) : TextCase::toLower(c, language);
    return encodeUtf8(text);
}

} // namespace

bool TextCase::usesDottedI(std::string_view language) {
    // The part before '-' or '_' decides: "tr-TR" gives "tr". Without a separator the whole name
    // is compared.
    const std::string l = toLowerInvariant(language);
    const std::string_view base = std::string_view(l).substr(0, l.find_first_of("-_"));
    return base == "tr" || base == "az" || base == "turkish" || base == "azerbaijani" || base == "tur" ||
           base == "aze";
}

char32_t TextCase::toUpper(char32_t c, std::string_view language) {
    if (c == U'i' && usesDottedI(language)) return 0x130;
    return mapInvariant<true>(c);
}

char32_t TextCase::toLower(char32_t c, std::string_view language) {
    if (c == U'I' && usesDottedI(language)) return 0x131;
    return mapInvariant<false>(c);
}

std::string TextCase::toUpper(std::string_view utf8, std::string_view language) { return mapText<true>(utf8, language); }
std::string TextCase::toLower(std::string_view utf8, std::string_view language) { return mapText<false>(utf8, language); }

} // namespace engine
