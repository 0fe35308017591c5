#pragma once
// A font check sheet: when it starts it reads each language file of
// `localization` (content addresses) and lays every text of it out once, a
// copy of textTemplate per text under this object, so missing glyphs show.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class FontHelper : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> textTemplate;
    std::vector<std::string> localization;

    // Lays out the texts of one language file; the number of texts, or -1
    // (and a log line) when the file cannot be read.
    int LayOut(std::string_view xml);
    void start() override;

private:
    engine::Routine LoadAll();
};

} // namespace game
