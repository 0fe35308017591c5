#pragma once
// Where an input field's caret stands between the characters of one line
// of text: the one place the widgets measure text. It uses the bitmap
// placeholder font's advance (one glyph per code point) for now, so that
// switching it to the shaping text engine changes this file only.

#include <string_view>
#include <vector>

namespace engine {

class CaretMetrics {
public:
    // The x of caret positions 0..size() (UTF-16 units; the second half of
    // a surrogate pair shares the first's) in canvas units from the start
    // of the line, for text drawn at fontSize.
    static std::vector<float> caretPositions(std::u16string_view text, float fontSize);
    // The drawn width of the line.
    static float textWidth(std::u16string_view text, float fontSize);
    static float lineHeight(float fontSize);
};

} // namespace engine
