#pragma once
// A label that shows a number inside its text: every "###" of the text is
// replaced by the number; a label with a localised text gets the number as
// its first placeholder instead, so each language places it itself.

#include <string>

namespace engine {
class UiText;
}

namespace game {

class NumberedLabel {
public:
    static std::string replaceMarks(std::string text, const std::string& number);
    // Shows `text` with its marks replaced on `label` (nothing without one).
    static void show(engine::UiText* label, const std::string& text, const std::string& number);
};

} // namespace game
