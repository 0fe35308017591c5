/*
 * Converts between locale codes and SystemLanguage values through one table. A code is lowered and
 * cut at its first separator before the lookup; a language gives the first entry that names it.
 * Chinese is handled outside the table in both directions, because script or region decides its
 * value. Input without a match gives Unknown or an empty code.
 */
#include "platform/device/SystemLanguage.h"

#include <cctype>
#include <string>

namespace platform {

namespace {

std::string lowered(std::string_view text) {
    std::string out;
    // The cast is needed because std::tolower is undefined for negative char values.
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct CodeLanguage {
    std::string_view code;
    SystemLanguage language;
};

// Order matters where a language has several codes, because languageCodeOf() takes the first:
// Hebrew gives "he", Indonesian "id", Norwegian "nb" and SerboCroatian "sr". Codes must be lower
// case to match the lowered input.
constexpr CodeLanguage kCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hi", SystemLanguage::Hindi},      {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

} // namespace

// The view points at string literals, so it stays valid for the whole run. Going from code to
// language and back can change the code: "nn-NO" becomes Norwegian, which returns "nb".
std::string_view languageCodeOf(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Chinese: return "zh";
    case SystemLanguage::ChineseSimplified: return "zh-Hans";
    case SystemLanguage::ChineseTraditional: return "zh-Hant";
    case SystemLanguage::Unknown: return "";
    default: break;
    }
    for (const CodeLanguage& entry : kCodes)
        if (entry.language == language) return entry.code;
    return "";
}

SystemLanguage systemLanguageOfCode(std::string_view localeCode) {
    std::string code = lowered(localeCode);
    // Without a separator the whole text is kept, so "pt_BR" and "pt" both give "pt".
    std::string language = code.substr(0, code.find_first_of("-_"));
    if (language == "zh") {
        // Keeps what follows "zh", searched for a traditional script or region: "zh_TW" leaves
        // "_tw" and matches, while "zh-CN" and plain "zh" fall through to simplified. The general
        // Chinese value is not returned here.
        std::string rest = code.substr(language.size());
        for (const char* traditional : {"hant", "tw", "hk", "mo"})
            if (rest.find(traditional) != std::string::npos) return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    for (const CodeLanguage& entry : kCodes)
        if (entry.code == language) return entry.language;
    // An empty code also ends here, since no entry has an empty one.
    return SystemLanguage::Unknown;
}

} // namespace platform
