/*
 * Reads the language on each enable and tests manga before Korean, so at most one of the two flags
 * is true and the normal art covers the rest.
 */
#include "game/ui/GirlVersionBasedOnLanguage.h"

#include "engine/core/GameObject.h"
#include "game/localization/LanguageManager.h"

namespace game {

void GirlVersionBasedOnLanguage::onEnable() {
    const bool isManga = LanguageManager::IsMangaLanguage();
    const bool isKorean = !isManga && LanguageManager::IsKoreanLanguage();
    if (engine::GameObject* o = manga.get()) o->setActive(isManga);
    if (engine::GameObject* o = korean.get()) o->setActive(isKorean);
    if (engine::GameObject* o = normal.get()) o->setActive(!isManga && !isKorean);
}

} // namespace game
