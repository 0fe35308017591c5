#pragma once
// Lays a text out in a rect: rich-text tags (when on), paragraphs at line
// breaks, FriBidi levels per paragraph, runs of one level, script, face and
// style shaped with HarfBuzz, greedy wrapping at break opportunities
// (after spaces, between CJK ideographs; a word with Arabic-type joining
// letters is never split, other words are split by character only when
// they alone are wider than the rect), runs of each line put in visual
// order, then alignment, overflow and best fit as TextSettings say.
// Trailing spaces of a line take no room. Coordinates are pixels from the
// rect's top-left corner, y down; glyph positions are pen positions on
// the baseline.

#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextSettings.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct PlacedGlyph {
    uint32_t face = 0; // index into TextLayoutResult::faces
    uint32_t glyphId = 0;
    uint32_t charIndex = 0; // into TextLayoutResult::chars
    float x = 0, y = 0;
    float size = 0;
    Color color{1, 1, 1, 1};
    bool tagColor = false;
    bool syntheticBold = false;
    bool syntheticItalic = false;
};

struct TextLine {
    uint32_t firstChar = 0, endChar = 0; // [first, end) into chars, the break included
    uint32_t sourceByte = 0;             // where the line starts in the source text
    uint32_t sourceIndex = 0;            // the same as a code point index
    float x = 0, width = 0;              // after alignment
    float top = 0, baseline = 0, height = 0;
    bool rightToLeft = false;
};

struct TextLayoutResult {
    std::shared_ptr<const Font> font; // keeps `faces` alive
    std::vector<FontFace*> faces;
    std::vector<StyledChar> chars; // the text without tags
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0, height = 0; // extent of the lines kept
    float size = 0;              // the size used (best fit chooses it)
    bool truncated = false;      // lines or characters were dropped

    // Where each line starts in the source text, in bytes.
    std::vector<uint32_t> lineStartBytes() const;
};

class TextLayout {
public:
    static TextLayoutResult layout(std::string_view text, const TextSettings& settings, Vec2 rectSize);
    // Width of the text unwrapped, and its height wrapped at `width`
    // (unwrapped when width <= 0): what a layout group asks.
    static Vec2 preferredSize(std::string_view text, const TextSettings& settings, float width);
};

} // namespace engine
