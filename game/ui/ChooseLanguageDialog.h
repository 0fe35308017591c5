#pragma once
// The language list: one button per language under `holderLang` in list
// order (buttons past the list are hidden), the current language marked,
// and the screen behind made non-interactive while it shows. A tapped
// language is handed to the language manager; the marker moves to it once
// the manager reports that the language took effect, so after a failed
// font load the list still marks the language the game shows.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/localization/LanguagesSO.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

namespace game {

class ChooseLanguageDialog : public engine::Behaviour {
public:
    std::vector<LanguagesSO> languages;
    engine::Handle<engine::GameObject> holderLang;
    std::vector<engine::Handle<engine::CanvasGroup>> groupsToDisable;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void SwitchLanguage(const std::string& language);
    void UnloadSpecialFonts();
    // Marks the buttons of `language` as current and the others not.
    void markCurrent(const std::string& language);

private:
    void listenToManager(bool on);
    bool listening_ = false;
};

} // namespace game
