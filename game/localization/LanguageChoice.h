#pragma once
// The language id of a device's system language on a first start: each
// supported language by its name, simplified Chinese "Chinese",
// traditional "Taiwan", Serbo-Croatian "Croatian" for a locale code
// starting "hr" and "Serbian" otherwise, everything else "English".

#include "platform/device/SystemLanguage.h"

#include <string>
#include <string_view>

namespace game {

class LanguageChoice {
public:
    static std::string languageFor(platform::SystemLanguage language, std::string_view localeCode);
    // A language named as the game details name it ("German", "ChineseSimplified").
    static std::string languageFor(std::string_view languageName, std::string_view localeCode);
    // Tells the font library the BCP 47 tag of every language id, so texts
    // shape with their language's glyph forms.
    static void registerLanguageTags();
};

} // namespace game
