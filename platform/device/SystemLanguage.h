#pragma once
// The languages a phone reports as its system language, named for the
// device profile, and the language a locale code stands for.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace platform {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

// The system language of a locale's language code ("fr", "zh-TW", "pt_BR");
// Unknown for an empty or unlisted code. Chinese with a region or script of
// Taiwan, Hong Kong, Macau or "Hant" is ChineseTraditional, other Chinese is
// ChineseSimplified; "sr", "hr" and "bs" are SerboCroatian.
SystemLanguage systemLanguageOfCode(std::string_view localeCode);
// The BCP 47 tag of a system language ("fr", "zh-Hans"); "" for Unknown.
std::string_view languageCodeOf(SystemLanguage language);

} // namespace platform

template <> struct engine::EnumInfo<platform::SystemLanguage> {
    using L = platform::SystemLanguage;
    static constexpr std::array names{
        std::pair{L::Afrikaans, std::string_view("Afrikaans")},
        std::pair{L::Arabic, std::string_view("Arabic")},
        std::pair{L::Basque, std::string_view("Basque")},
        std::pair{L::Belarusian, std::string_view("Belarusian")},
        std::pair{L::Bulgarian, std::string_view("Bulgarian")},
        std::pair{L::Catalan, std::string_view("Catalan")},
        std::pair{L::Chinese, std::string_view("Chinese")},
        std::pair{L::ChineseSimplified, std::string_view("ChineseSimplified")},
        std::pair{L::ChineseTraditional, std::string_view("ChineseTraditional")},
        std::pair{L::Czech, std::string_view("Czech")},
        std::pair{L::Danish, std::string_view("Danish")},
        std::pair{L::Dutch, std::string_view("Dutch")},
        std::pair{L::English, std::string_view("English")},
        std::pair{L::Estonian, std::string_view("Estonian")},
        std::pair{L::Faroese, std::string_view("Faroese")},
        std::pair{L::Finnish, std::string_view("Finnish")},
        std::pair{L::French, std::string_view("French")},
        std::pair{L::German, std::string_view("German")},
        std::pair{L::Greek, std::string_view("Greek")},
        std::pair{L::Hebrew, std::string_view("Hebrew")},
        std::pair{L::Hindi, std::string_view("Hindi")},
        std::pair{L::Hungarian, std::string_view("Hungarian")},
        std::pair{L::Icelandic, std::string_view("Icelandic")},
        std::pair{L::Indonesian, std::string_view("Indonesian")},
        std::pair{L::Italian, std::string_view("Italian")},
        std::pair{L::Japanese, std::string_view("Japanese")},
        std::pair{L::Korean, std::string_view("Korean")},
        std::pair{L::Latvian, std::string_view("Latvian")},
        std::pair{L::Lithuanian, std::string_view("Lithuanian")},
        std::pair{L::Norwegian, std::string_view("Norwegian")},
        std::pair{L::Polish, std::string_view("Polish")},
        std::pair{L::Portuguese, std::string_view("Portuguese")},
        std::pair{L::Romanian, std::string_view("Romanian")},
        std::pair{L::Russian, std::string_view("Russian")},
        std::pair{L::SerboCroatian, std::string_view("SerboCroatian")},
        std::pair{L::Slovak, std::string_view("Slovak")},
        std::pair{L::Slovenian, std::string_view("Slovenian")},
        std::pair{L::Spanish, std::string_view("Spanish")},
        std::pair{L::Swedish, std::string_view("Swedish")},
        std::pair{L::Thai, std::string_view("Thai")},
        std::pair{L::Turkish, std::string_view("Turkish")},
        std::pair{L::Ukrainian, std::string_view("Ukrainian")},
        std::pair{L::Vietnamese, std::string_view("Vietnamese")},
        std::pair{L::Unknown, std::string_view("Unknown")},
    };
};
