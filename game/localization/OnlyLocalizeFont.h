#pragma once
// Gives the text beside it the current language's font when it is enabled,
// and leaves its text alone, except that Arabic is shaped (rich texts) or
// has its wrapped lines made explicit and run from the right (plain UI
// text). Style and direction flags are never changed.

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class OnlyLocalizeFont : public engine::Behaviour {
public:
    std::string nameOfOriginalFont;
    bool didSetNameOfFont = false;
    char LineEnding = '\n';

    void onEnable() override { Apply(); }
    // Gives the font again (and shapes Arabic), as at enable.
    void Apply();
};

} // namespace game
