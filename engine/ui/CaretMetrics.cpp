#include "engine/ui/CaretMetrics.h"

#include "engine/render/BitmapFont.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/UiText.h"
#include "engine/util/Utf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace {

bool isTrailSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

float fontPixel(float fontSize) { return fontSize / static_cast<float>(BitmapFont::kLineHeight); }

// Caret x before each code point and after the last, from the text engine;
// none when the label has no font.
std::optional<std::vector<float>> shapedStops(const UiText& label, std::u16string_view text, float* width) {
    TextSettings s = label.settings(1);
    if (!s.font) return std::nullopt;
    s.wrap = false;
    s.richText = false;
    s.bestFit = false;
    s.overflow = TextOverflow::Overflow;
    s.horizontal = HorizontalAlignment::Left;
    const std::string utf8 = utf16ToUtf8(text);
    const float huge = 1.0e6f;
    const TextLayoutResult layout = TextLayout::layout(utf8, s, {huge, huge});
    size_t points = 0;
    for (char16_t c : text)
        if (!isTrailSurrogate(c)) ++points;
    const float lineX = layout.lines.empty() ? 0 : layout.lines.front().x;
    const float end = layout.lines.empty() ? 0 : layout.lines.front().width;
    std::vector<float> stops(points + 1, std::numeric_limits<float>::infinity());
    for (const PlacedGlyph& g : layout.glyphs) {
        const uint32_t index = layout.chars[g.charIndex].sourceIndex;
        if (index < points) stops[index] = std::min(stops[index], g.x - lineX);
    }
    stops[points] = end;
    // A character without a glyph of its own (a joined cluster's tail, a
    // control) stands where the next one starts.
    for (size_t i = points; i-- > 0;)
        if (!std::isfinite(stops[i])) stops[i] = stops[i + 1];
    if (width) *width = end;
    return stops;
}

} // namespace

std::vector<float> CaretMetrics::caretPositions(const UiText& label, std::u16string_view text) {
    std::optional<std::vector<float>> shaped = shapedStops(label, text, nullptr);
    const float advance = static_cast<float>(BitmapFont::kAdvance) * fontPixel(label.fontSize);
    std::vector<float> xs;
    xs.reserve(text.size() + 1);
    size_t points = 0;
    xs.push_back(0);
    for (size_t i = 0; i < text.size(); ++i) {
        if (!isTrailSurrogate(text[i])) ++points;
        // Inside a pair the caret stands before it.
        const bool insidePair = i + 1 < text.size() && isTrailSurrogate(text[i + 1]);
        const size_t stop = insidePair ? points - 1 : points;
        xs.push_back(shaped ? (*shaped)[stop] : static_cast<float>(stop) * advance);
    }
    return xs;
}

float CaretMetrics::textWidth(const UiText& label, std::u16string_view text) {
    float width = 0;
    if (shapedStops(label, text, &width)) return width;
    const std::vector<float> xs = caretPositions(label, text);
    if (xs.back() <= 0) return 0;
    return xs.back() - fontPixel(label.fontSize); // without the last glyph's spacing column
}

float CaretMetrics::lineHeight(const UiText& label) { return label.fontSize; }

} // namespace engine
