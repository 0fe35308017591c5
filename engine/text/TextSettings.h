#pragma once
// How a text is laid out and drawn: font, size, style, alignment, wrapping,
// overflow, best fit, spacing and direction. Sizes are pixels of the
// target the layout is drawn into.

#include "engine/math/Vector.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Font;

enum class HorizontalAlignment { Left, Center, Right, Justified };
enum class VerticalAlignment { Top, Middle, Bottom };
// Overflow: lines past the rect are laid out and drawn. Truncate: only the
// lines that fit whole are kept. Ellipsis: as Truncate, and the last kept
// line ends in "…" when text was cut. Masked: everything is laid out and
// drawing is clipped to the rect.
enum class TextOverflow { Overflow, Truncate, Ellipsis, Masked };
// Auto takes the paragraph's direction from its first strong character.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::TextOverflow, Overflow, Truncate, Ellipsis, Masked);
DESKBOUND_ENUM_NAMES(engine::TextDirection, Auto, LeftToRight, RightToLeft);

namespace engine {

struct TextSettings {
    std::shared_ptr<const Font> font;
    float size = 32;
    Color color{1, 1, 1, 1};
    bool bold = false;
    bool italic = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool richText = true;
    bool bestFit = false; // the largest size in [minSize, maxSize] that fits
    float minSize = 10;
    float maxSize = 40;
    float lineSpacing = 1;      // times the font's line height
    float characterSpacing = 0; // pixels added after each character
    TextDirection direction = TextDirection::Auto;
    std::string language; // BCP 47 tag for shaping; "" guesses from the script
};

} // namespace engine
