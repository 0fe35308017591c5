#pragma once
// Chooses, stores and applies the player's language. On a first start the
// language comes from the device (or the predefined language when
// useSystemLanguageOnFirstEntry is off), mapped to a supported id and
// stored under "CurrentLanguage" at once; later starts use the stored one.
// A language with a font of its own ("special_font_<language>") is applied
// only once that font has loaded and passed its check (it parses and covers
// the language's own name); while the font loads, and when it fails, the
// stored language and the texts stay as they were. One switch runs at a time: a
// new switch stops the font load of the one before, so the last choice
// wins. `languageApplied` is raised after each language that took effect.
// Text lookups by number scan the container's list.

#include "game/localization/LocalizationStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ChooseLanguageDialog;
class ScriptableTextContainer;

class LanguageManager : public engine::Behaviour {
public:
    struct SPData {
        std::string sp_fonts_ids; // the font's content key
        std::string language;
    };

    static inline engine::Handle<LanguageManager>& instance = localizationStatics.languageManager;
    static constexpr const char* kCurrentLanguageKey = "CurrentLanguage";
    static constexpr const char* kConnectionToast =
        "Connection error. Please check your connection settings and try again.";

    engine::Handle<ScriptableTextContainer> sTextContainer;
    bool useSystemLanguageOnFirstEntry = true;
    std::string predefinedLanguage = "English";
    std::vector<SPData> sp_fonts_data;
    engine::Handle<ChooseLanguageDialog> chooseLanguage;
    std::string sp_font_active_id;
    std::string finalText; // the reused builder of the right-to-left conversion
    engine::Event<const std::string&> languageApplied;

    void awake() override;
    void onDestroy() override;

    void SwitchToLanguage(std::string language, bool fromDialog);
    void LoadAllFonts();
    void LoaderTimeOut(); // delayed call by name, 30 s into LoadAllFonts
    void UnloadFonts();

    std::string GetLocalizedTextByNumberInXML(int id) const;
    std::string ReturnTextForHint(int numberInXml) const { return GetLocalizedTextByNumberInXML(numberInXml); }
    static std::string ReturnCurrentLanguage();
    static bool IsMangaLanguage() { return ReturnCurrentLanguage() == "Japanese"; }
    static bool IsKoreanLanguage() { return ReturnCurrentLanguage() == "Korean"; }
    std::optional<std::string> GetFixedArabicText(const std::optional<std::string>& input);
    std::string GetFixedArabicText(const std::string& input);
    std::string GetAllTextForLanguage() const;

    // The content key of a language's own font; empty for the others.
    static std::string specialFontKey(std::string_view language);
    ScriptableTextContainer* container() const;
    // A first start's language when the container lists it; "English", with
    // one warning, for a language the game ships no texts for.
    std::string shippedOrEnglish(const std::string& language) const;

private:
    engine::Routine LoadSpecialFontsCor(std::string key, std::string language, bool preload);
    engine::Routine LoadAllFontsCor();
    void applyTexts(const std::string& language);
    bool fontPasses(const std::string& key, const std::string& language) const;
    static void busy(bool on);

    engine::RoutineHandle switchRoutine_;
};

} // namespace game
