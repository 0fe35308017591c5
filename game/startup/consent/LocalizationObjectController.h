#pragma once
// One text of the consent step: fills the text on its object with text
// `indexInXml` of the device language, in that script's font, right to
// left exactly for Arabic; again whenever LocalizeUITexts is raised, but
// only when the language changed since the last fill.

#include "game/startup/consent/LocalizationManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class UiText;
}

namespace game {

class LocalizationObjectController : public engine::Behaviour {
public:
    int indexInXml = 0;
    LocalizationManager::LaguageEnums lastTextLocalizationLanguage = LocalizationManager::LaguageEnums::NotDefined;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void Localize();

private:
    engine::Handle<engine::UiText> _textMeshProUGUI;
};

} // namespace game
