#pragma once
// The current language's texts by number.

#include "game/localization/LocalizationStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

struct LocalizedText {
    int number = 0;
    std::string text;
};

class LanguageManager : public engine::Behaviour {
public:
    static inline engine::Handle<LanguageManager>& instance = localizationStatics.languageManager;

    std::vector<LocalizedText> texts; // the current language's table

    void awake() override { instance = this; }
    // The text of the first entry with that number; empty when none has it.
    std::string GetLocalizedTextByNumberInXML(int id) const;
};

} // namespace game
