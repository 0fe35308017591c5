/*
 * Pairs the text container's languages with the logos by index and switches each paired logo by
 * its language ID.
 */
#include "game/ui/LogoBasedOnLanguage.h"

#include "engine/core/GameObject.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/ScriptableTextContainer.h"

namespace game {

void LogoBasedOnLanguage::onEnable() {
    const std::string stored = LanguageManager::ReturnCurrentLanguage();
    const ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    if (!texts) return;
    // Stops at the shorter list, so a logo beyond it keeps its state.
    for (size_t i = 0; i < texts->languagesSos.size() && i < logos.size(); ++i)
        if (engine::GameObject* logo = logos[i].get()) logo->setActive(texts->languagesSos[i].languageID == stored);
}

} // namespace game
