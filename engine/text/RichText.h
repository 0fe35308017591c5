#pragma once
// Rich-text markup to styled characters. Tags: <color=#RRGGBB>,
// <color=#RRGGBBAA> or a colour name (quotes allowed), <size=N> in pixels,
// <b>, <i>, each closed by its </...> (closing restores the style before
// it), and <br> (a line break). A tag that is not one of these, or that is
// malformed, is kept as text. With tags off every character is text.
// "\r\n" is one line break; every break is a '\n' character.

#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StyledChar {
    char32_t codePoint = 0;
    uint32_t sourceByte = 0;  // where it starts in the source text
    uint32_t sourceIndex = 0; // its code point index in the source text
    Color color{1, 1, 1, 1};
    bool tagColor = false; // the colour comes from a <color> tag
    float size = 32;
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    static std::vector<StyledChar> parse(std::string_view text, bool tags, Color color, float size, bool bold,
                                         bool italic);
    // "#RRGGBB", "#RRGGBBAA", "#RGB" or a name (red, green, blue, white,
    // black, yellow, cyan, magenta, orange, purple, grey/gray, brown, lime,
    // navy, teal, olive, maroon, silver).
    static std::optional<Color> parseColor(std::string_view text);

    // The tags of `text` that parse() keeps as text ("<u>", "<color=#12>"),
    // each whole with its brackets, in order: what a content check reports.
    static std::vector<std::string> unknownTags(std::string_view text);
    // The tags of `text` written with XML entities ("&lt;br/&gt;"), which a
    // label shows as they are, each whole, in order.
    static std::vector<std::string> escapedTags(std::string_view text);
};

} // namespace engine
