#pragma once
// A built-in 5x7 pixel font for ASCII 32-126, drawn into images at an
// integer scale. Each glyph cell is 6 x 8 pixels (one column and one row of
// spacing). Bytes outside the range draw as '?' (a UTF-8 sequence as one).

#include "engine/render/Image.h"

#include <string_view>

namespace engine {

class BitmapFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kAdvance = 6;
    static constexpr int kLineHeight = 8;

    // Whether the glyph of `c` has its pixel at column x (0..4), row y (0..6, top down).
    static bool glyphPixel(char c, int x, int y);
    // Number of glyphs `text` draws as.
    static int glyphCount(std::string_view text);
    // Size in pixels of one line at `scale`, without the trailing spacing.
    static int textWidth(std::string_view text, int scale);
    static int textHeight(int scale) { return kGlyphHeight * scale; }
    // Draws one line with its top-left corner at (x, y); clipped to the image.
    static void draw(Image& image, int x, int y, std::string_view text, int scale, Rgba8 colour);
};

} // namespace engine
