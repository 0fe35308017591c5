/*
 * Finds its text component in awake(), listens to the shared event only while enabled, and pulls
 * string and font from the current LocalizationManager.
 */
#include "game/startup/consent/LocalizationObjectController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"

namespace game {

using Lang = LocalizationManager::LaguageEnums;

void LocalizationObjectController::awake() { _textMeshProUGUI = gameObject()->getComponent<engine::UiText>(); }

void LocalizationObjectController::onEnable() {
    LocalizationManager::LocalizeUITexts.add(this, &LocalizationObjectController::Localize);
    // Catches up on a language change raised while this object was disabled.
    Localize();
}

void LocalizationObjectController::onDisable() {
    LocalizationManager::LocalizeUITexts.remove(this, &LocalizationObjectController::Localize);
}

void LocalizationObjectController::Localize() {
    const Lang language = LocalizationManager::deviceLanguageLocalization();
    // The field starts as NotDefined, which locale detection never yields, so a first fill passes.
    if (language == lastTextLocalizationLanguage) return;
    LocalizationManager* manager = LocalizationManager::instance.get();
    engine::UiText* text = _textMeshProUGUI.get();
    // Leaves before the language is recorded, so a later call tries the fill again.
    if (!manager || !text) return;
    text->text = manager->ReturnLocalizedText(indexInXml);
    text->font = manager->ReturnAppropriateFont();
    text->language = std::string(engine::enumName(language));
    text->rightToLeft = language == Lang::ar;
    lastTextLocalizationLanguage = language;
}

} // namespace game
