#pragma once
// Upper and lower case of UTF-8 text by a language's rules, code point by
// code point (simple one-to-one mappings, so the length in code points
// never changes). Turkish and Azerbaijani ("tr", "az", "Turkish",
// "Azerbaijani", any case, with or without a region) map i <-> İ and
// ı <-> I; every other language, and none, uses the invariant mapping
// (i <-> I, İ -> i, ı -> I).

#include <string>
#include <string_view>

namespace engine {

class TextCase {
public:
    static std::string toUpper(std::string_view utf8, std::string_view language = {});
    static std::string toLower(std::string_view utf8, std::string_view language = {});
    static char32_t toUpper(char32_t c, std::string_view language = {});
    static char32_t toLower(char32_t c, std::string_view language = {});
    static bool usesDottedI(std::string_view language);
};

} // namespace engine
