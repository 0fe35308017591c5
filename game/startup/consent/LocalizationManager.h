#pragma once
// The consent step's own texts, before the game's localisation runs: the
// device language picked once (a locale code cut to two letters, matched
// by name, else en), its text file "GdprLocalizations/<language>" (the en
// file when it is missing) and the font for its script. Text i is the
// inner text of the root's element child i. LocalizeUITexts tells every
// text of the step to fill itself.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class LocalizationManager : public engine::Behaviour {
public:
    enum class LaguageEnums {
        NotDefined, en, ar, ja, ko, sr, zh, da, de, es, fr, pt, it, ru, tr, vi, nb, sv, nl,
    };
    static constexpr const char* kTextFolder = "GdprLocalizations";
    static constexpr int kNoNetworkMessage = 7, kNoNetworkSettings = 8, kNoNetworkQuit = 9;

    static inline engine::Handle<LocalizationManager>& instance = startupStatics.consentLocalizationManager;
    static inline bool& systemLangDetected = startupStatics.systemLangDetected;
    static inline engine::Event<>& LocalizeUITexts = startupStatics.localizeUITexts;

    // Font addresses per script.
    std::string universalFont, arabicFont, koreanFont, japanFont, thaiFont, chineseFont;

    LocalizationManager() { instance = this; }
    void start() override;
    void onDestroy() override;

    static LaguageEnums deviceLanguageLocalization();
    static void setDeviceLanguageLocalization(LaguageEnums language);
    // The language of a locale code ("en", "eng", "pt-BR"): en when unlisted.
    static LaguageEnums LanguageOfCode(std::string code);

    std::string ReturnLocalizedText(int index);
    const std::string& ReturnAppropriateFont() const;
    void SetupLocalization();
    void InvalidateXmlNode() { xmlHolder.reset(); }

private:
    void LoadTexts();
    std::optional<std::vector<std::string>> xmlHolder;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::LocalizationManager::LaguageEnums, NotDefined, en, ar, ja, ko, sr, zh, da, de, es, fr, pt,
                     it, ru, tr, vi, nb, sv, nl);
