#pragma once
// One entry of the language list: the language's own name in its own
// script (the language's name font for scripts with a font of their own,
// Arabic shaped), a current/other marker, and a tap that asks the dialog
// for the language, downloading its font content first when the font's
// marker key ("special_font_<id>") is not stored yet.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/localization/LanguagesSO.h"

#include <string>

namespace engine {
class GameObject;
class UiText;
} // namespace engine

namespace game {

class ChooseLanguageDialog;

class LanguageButton : public engine::Behaviour {
public:
    static constexpr const char* kNoInternetToast = "No Internet Connection";
    static constexpr const char* kTryAgainToast = "Try Again Later";

    engine::Handle<engine::GameObject> activeState;
    engine::Handle<engine::GameObject> inactiveState;
    engine::Handle<engine::UiText> langNameTxt;
    engine::Handle<engine::UiText> langName2Txt;
    engine::Handle<ChooseLanguageDialog> chooseLanguageDialog;
    std::string currentLanguageId = "English";

    void start() override;
    void onDestroy() override;

    void SetLangButton(const LanguagesSO& language, ChooseLanguageDialog* languageDialog, bool isActive);
    void SetUpState(bool state);
    void Clicked();
    // The marker key of a language whose font is downloaded; empty for others.
    static std::string markerKey(const std::string& languageId);

private:
    engine::Routine DonwloadFont(std::string key);
    void switchNow();
    bool listening_ = false;
};

} // namespace game
