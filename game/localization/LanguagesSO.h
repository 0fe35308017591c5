#pragma once
// One selectable language: the id stored under "CurrentLanguage" and naming
// its language file, its own name for the language list, and whether that
// name is written in Arabic script.

#include <string>

namespace game {

struct LanguagesSO {
    std::string languageID;
    std::string nativeName;
    bool isArab = false;
};

} // namespace game
