#pragma once
// The bidirectional levels of one paragraph (no line breaks inside) from
// FriBidi, and the visual order of a line of it. Even levels run left to
// right, odd ones right to left; digits inside right-to-left text get an
// even level, so they keep their left-to-right order.

#include "engine/text/TextSettings.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class BidiParagraph {
public:
    BidiParagraph(std::u32string_view text, TextDirection direction);

    bool rightToLeft() const { return rtl_; }
    const std::vector<uint8_t>& levels() const { return levels_; }
    // Logical indices of [start, end) in visual order, left to right.
    std::vector<int> visualOrder(size_t start, size_t end) const;
    // The mirrored form of a bracket-like character ('(' -> ')'), else itself.
    static char32_t mirror(char32_t c);

private:
    std::vector<uint32_t> types_;
    std::vector<uint8_t> levels_;
    uint32_t baseDirection_ = 0;
    bool rtl_ = false;
};

} // namespace engine
