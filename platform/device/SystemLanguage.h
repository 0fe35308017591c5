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

DESKBOUND_ENUM_NAMES(platform::SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese,
                     ChineseSimplified, ChineseTraditional, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish,
                     French, German, Greek, Hebrew, Hindi, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
                     Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
                     Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, Unknown);
