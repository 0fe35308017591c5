#pragma once
// Fills the "#" of a dialog text. A text localised by a LocalizeMe with a
// "#" rule gets the value through that rule, so a language change keeps it;
// a plain text is filled from its first authored text (kept in `authored`).

#include <string>

namespace engine {
class UiText;
}

namespace game {

class PlaceholderText {
public:
    static void Fill(engine::UiText* text, std::string& authored, const std::string& value);
};

} // namespace game
