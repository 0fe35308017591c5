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

template <> struct engine::EnumInfo<game::LocalizationManager::LaguageEnums> {
    using L = game::LocalizationManager::LaguageEnums;
    static constexpr std::array names{
        std::pair{L::NotDefined, std::string_view("NotDefined")}, std::pair{L::en, std::string_view("en")},
        std::pair{L::ar, std::string_view("ar")}, std::pair{L::ja, std::string_view("ja")},
        std::pair{L::ko, std::string_view("ko")}, std::pair{L::sr, std::string_view("sr")},
        std::pair{L::zh, std::string_view("zh")}, std::pair{L::da, std::string_view("da")},
        std::pair{L::de, std::string_view("de")}, std::pair{L::es, std::string_view("es")},
        std::pair{L::fr, std::string_view("fr")}, std::pair{L::pt, std::string_view("pt")},
        std::pair{L::it, std::string_view("it")}, std::pair{L::ru, std::string_view("ru")},
        std::pair{L::tr, std::string_view("tr")}, std::pair{L::vi, std::string_view("vi")},
        std::pair{L::nb, std::string_view("nb")}, std::pair{L::sv, std::string_view("sv")},
        std::pair{L::nl, std::string_view("nl")},
    };
};
