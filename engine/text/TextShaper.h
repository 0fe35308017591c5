#pragma once
// HarfBuzz shaping of one run: one direction, one script, one face. The
// rest of the paragraph is passed as context, so Arabic letters at a run's
// edge still join. Glyphs come in visual order (right-to-left runs are
// reversed); clusters are indices into the paragraph.

#include "engine/text/FontFace.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

struct ShapedGlyph {
    uint32_t glyphId = 0;
    uint32_t cluster = 0;
    float advance = 0; // pixels
    float xOffset = 0, yOffset = 0; // pixels, y up
};

class TextShaper {
public:
    static std::vector<ShapedGlyph> shape(const FontFace& face, std::u32string_view paragraph, size_t start,
                                          size_t length, bool rightToLeft, float pixelSize,
                                          std::string_view language = {});
};

} // namespace engine
