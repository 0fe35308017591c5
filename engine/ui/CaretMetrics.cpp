#include "engine/ui/CaretMetrics.h"

#include "engine/render/BitmapFont.h"

namespace engine {

namespace {

bool isTrailSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

float fontPixel(float fontSize) { return fontSize / static_cast<float>(BitmapFont::kLineHeight); }

} // namespace

std::vector<float> CaretMetrics::caretPositions(std::u16string_view text, float fontSize) {
    const float advance = static_cast<float>(BitmapFont::kAdvance) * fontPixel(fontSize);
    std::vector<float> xs;
    xs.reserve(text.size() + 1);
    int glyphs = 0;
    xs.push_back(0);
    for (size_t i = 0; i < text.size(); ++i) {
        if (!isTrailSurrogate(text[i])) ++glyphs;
        // Inside a pair the caret stands before it.
        const bool insidePair = i + 1 < text.size() && isTrailSurrogate(text[i + 1]);
        xs.push_back(static_cast<float>(insidePair ? glyphs - 1 : glyphs) * advance);
    }
    return xs;
}

float CaretMetrics::textWidth(std::u16string_view text, float fontSize) {
    const std::vector<float> xs = caretPositions(text, fontSize);
    if (xs.back() <= 0) return 0;
    return xs.back() - fontPixel(fontSize); // without the last glyph's spacing column
}

float CaretMetrics::lineHeight(float fontSize) { return fontSize; }

} // namespace engine
