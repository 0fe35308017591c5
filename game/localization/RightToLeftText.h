#pragma once
// The game's three right-to-left conversions, on the engine's text: the
// engine keeps texts in logical order and shapes each run with HarfBuzz and
// orders it with FriBidi when it lays the text out, so the joined letter
// forms and the display order are made there, from the logical string.
// - convertRich: the display text of a rich text into a reused builder,
//   tags kept as tags; the caller switches the label's right-to-left flag
//   on, so the paragraph runs from the right.
// - shape: the text whose layout shows the letters joined and in display
//   order; it draws right to left whatever the label's flag says.
// - fixLines: a plain text broken at the given line starts, each break
//   made explicit with `lineEnding` unless the line already ends in one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class RightToLeftText {
public:
    static void convertRich(std::string_view text, std::string& builder);
    static std::string shape(std::string_view text);
    static std::string fixLines(std::string_view text, const std::vector<std::uint32_t>& lineStartBytes,
                                char lineEnding);
};

} // namespace game
