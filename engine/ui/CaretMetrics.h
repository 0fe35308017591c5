#pragma once
// Where an input field's caret stands between the characters of one line
// of text: the one place the widgets measure text. A label with a loaded
// font is measured by the text engine (its shaped glyph positions); one
// without is measured in the bitmap placeholder font it is drawn in.

#include <string_view>
#include <vector>

namespace engine {

class UiText;

class CaretMetrics {
public:
    // The x of caret positions 0..size() (UTF-16 units; the second half of
    // a surrogate pair shares the first's) in canvas units from the start
    // of the line, for `text` drawn as `label` draws.
    static std::vector<float> caretPositions(const UiText& label, std::u16string_view text);
    // The drawn width of the line.
    static float textWidth(const UiText& label, std::u16string_view text);
    static float lineHeight(const UiText& label);
};

} // namespace engine
