#pragma once
// Fills the "#" of a dialog text. A text localised by a LocalizeMe with a
// "#" rule (and a text for its id) gets the value through that rule, so a
// language change keeps it; any other text is filled from its first
// authored text (kept in `authored`).

#include <string>

namespace engine {
class UiText;
}

namespace game {

class PlaceholderText {
public:
    static void Fill(engine::UiText* text, std::string& authored, const std::string& value);
    // A download's size as the dialogs show it: whole megabytes, truncated,
    // followed by "MB"; a download under one megabyte reads "1MB", not "0MB".
    static std::string Megabytes(float megabytes);
};

} // namespace game
