/*
 * Maps system languages to the game's language ids and gives the font library tags by the same
 * mapping. The overload taking a name parses it and passes it to the enum overload, which
 * registerLanguageTags also calls, so ids and tags cannot drift apart.
 */
#include "game/localization/LanguageChoice.h"

#include "engine/text/FontLibrary.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <utility>

namespace game {

std::string LanguageChoice::languageFor(platform::SystemLanguage language, std::string_view localeCode) {
    using L = platform::SystemLanguage;
    switch (language) {
    case L::Chinese:
    case L::ChineseSimplified: return "Chinese";
    case L::ChineseTraditional: return "Taiwan";
    // "hr" and "hr-HR" give Croatian; an empty code is fine for substr at position 0 and gives
    // Serbian.
    case L::SerboCroatian: return localeCode.substr(0, 2) == "hr" ? "Croatian" : "Serbian";
    default: break;
    }
    // The id is the enumerator's own name, so renaming one changes the id. English needs no entry,
    // as it is the fallback.
    static constexpr std::array supported{
        L::Arabic, L::Czech,  L::Danish,    L::Dutch,    L::French,  L::German,   L::Hungarian,
        L::Indonesian, L::Italian, L::Japanese, L::Korean, L::Norwegian, L::Polish, L::Portuguese,
        L::Romanian, L::Russian, L::Slovak, L::Spanish, L::Swedish, L::Thai, L::Turkish,
        L::Ukrainian, L::Vietnamese};
    for (L s : supported)
        if (s == language) return engine::enumName(language);
    return "English";
}

std::string LanguageChoice::languageFor(std::string_view languageName, std::string_view localeCode) {
    // A name that does not parse becomes Unknown and so ends as "English".
    return languageFor(engine::parseEnum<platform::SystemLanguage>(languageName).value_or(platform::SystemLanguage::Unknown),
                       localeCode);
}

void LanguageChoice::registerLanguageTags() {
    using L = platform::SystemLanguage;
    engine::FontLibrary& fonts = engine::FontLibrary::shared();
    for (const auto& entry : engine::EnumInfo<L>::names) {
        const L language = entry.first;
        const std::string code(platform::languageCodeOf(language));
        if (code.empty() || language == L::Chinese) continue; // plain Chinese plays as simplified
        // One system language stands for two ids here, so both tags are set by hand.
        if (language == L::SerboCroatian) {
            fonts.setLanguageTag("Croatian", "hr");
            fonts.setLanguageTag("Serbian", "sr");
            continue;
        }
        const std::string id = languageFor(language, code);
        // Without this skip, an unsupported language would overwrite the tag of "English" with its
        // own code.
        if (id == "English" && language != L::English) continue; // not a language of the game
        fonts.setLanguageTag(id, code);
    }
}

} // namespace game
