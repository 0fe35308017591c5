#pragma once
// Every localisable text, the selectable languages and the fonts per
// script. Its text list is read from the language file of `textsLanguage`
// when it wakes (each id once, in file order), so that file is the
// authored text. Applying a language reads "Localization/<languageID>"
// from the content catalogue and writes each text found there, then
// refreshes every text. A file that cannot be read or parsed changes
// nothing, the current language included. Fonts are content addresses;
// the special slots are filled by the language manager when their fonts
// have loaded and are empty otherwise.

#include "game/localization/LocalizationStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/localization/LanguagesSO.h"
#include "game/localization/ScriptableText.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ScriptableTextContainer : public engine::Behaviour {
public:
    static inline engine::Handle<ScriptableTextContainer>& instance = localizationStatics.textContainer;
    static constexpr std::string_view pathToLocalizationFile = "Localization/";
    // The languages drawn with a font of their own, in slot order.
    static constexpr std::array<std::string_view, 7> specialFontLanguages{
        "Arabic", "Thai", "Chinese", "Korean", "Japanese", "Taiwan", "Vietnamese"};

    std::vector<LanguagesSO> languagesSos;
    std::string textsLanguage = "English";
    std::vector<std::shared_ptr<ScriptableText>> scriptableTexts;
    std::string currentLanguage;
    int currentLangIndex = 0;
    std::string standardFont;
    std::string tmProFontAsset_default;
    std::string tmProFontAsset_defaultOutline;
    std::string tmProFontAsset_defaultExtraBold;
    std::array<std::string, 7> specialFonts;   // run time, by specialFontLanguages
    std::vector<std::string> optimizedFonts; // the language list's name fonts, same order

    void awake() override;
    void onDestroy() override;

    // False when no language has that id, or its file did not apply.
    bool LoadTextFromXMLString(std::string_view languageName);
    std::string GetFontAsset(bool outline) const;
    int GetNextScriptableTextNumber() const;
    std::shared_ptr<ScriptableText> CreateNewScriptableText(std::string_view currentText) const;
    void NextLang();
    void PrevLang();
    void FixMissingContainers();
    // The export: every text under its own id, escaped; also logged.
    std::string CreateXMLFromTexts() const;
    std::string CreateCSVFromTexts() const;

    // The first text with that id; null when none.
    std::shared_ptr<ScriptableText> find(std::int32_t id) const;
    // The slot of a special-font language (case ignored); null for others.
    std::string* specialSlot(std::string_view language);
    const std::string* specialSlot(std::string_view language) const;
    const std::string* optimizedFont(std::string_view language) const;
    static std::optional<size_t> specialIndex(std::string_view language);

    // The text of a language file; nullopt with `error` set when it cannot
    // be read. Reads the content catalogue unless a test replaces it.
    using FileReader = std::function<std::optional<std::string>(const std::string& address, std::string& error)>;
    FileReader readFile;

private:
    bool LoadTextFromXML(size_t languageIndex);
    std::optional<std::string> read(const std::string& address, std::string& error) const;
};

// Whether two ids are equal ignoring ASCII case.
bool sameLanguage(std::string_view a, std::string_view b);

} // namespace game
