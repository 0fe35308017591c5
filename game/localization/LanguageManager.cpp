#include "game/localization/LanguageManager.h"

namespace game {

std::string LanguageManager::GetLocalizedTextByNumberInXML(int id) const {
    for (const LocalizedText& t : texts)
        if (t.number == id) return t.text;
    return {};
}

} // namespace game
