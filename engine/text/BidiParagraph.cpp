#include "engine/text/BidiParagraph.h"

#include <fribidi.h>

#include <numeric>

namespace engine {

BidiParagraph::BidiParagraph(std::u32string_view text, TextDirection direction) {
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    FriBidiParType base = direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                          : direction == TextDirection::LeftToRight ? FRIBIDI_PAR_LTR
                                                                    : FRIBIDI_PAR_ON;
    if (n > 0) {
        fribidi_get_bidi_types(chars.data(), n, types.data());
        fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0)
            std::fill(levels.begin(), levels.end(), FriBidiLevel(0));
    } else if (base == FRIBIDI_PAR_ON) {
        base = FRIBIDI_PAR_LTR;
    }
    rtl_ = FRIBIDI_DIR_TO_LEVEL(base) == 1;
    baseDirection_ = base;
    types_.assign(types.begin(), types.end());
    levels_.assign(levels.begin(), levels.end());
}

std::vector<int> BidiParagraph::visualOrder(size_t start, size_t end) const {
    std::vector<int> map(levels_.size());
    std::iota(map.begin(), map.end(), 0);
    if (end > start && end <= levels_.size()) {
        std::vector<FriBidiLevel> levels(levels_.begin(), levels_.end());
        std::vector<FriBidiCharType> types(types_.begin(), types_.end());
        const FriBidiLevel maxLevel = fribidi_reorder_line(0, types.data(), static_cast<FriBidiStrIndex>(end - start),
                             static_cast<FriBidiStrIndex>(start), static_cast<FriBidiParType>(baseDirection_),
                             levels.data(), nullptr, map.data());
        if (maxLevel == 0) std::iota(map.begin(), map.end(), 0); // failed: logical order
    }
    return {map.begin() + static_cast<std::ptrdiff_t>(start), map.begin() + static_cast<std::ptrdiff_t>(end)};
}

char32_t BidiParagraph::mirror(char32_t c) {
    FriBidiChar m = c;
    return fribidi_get_mirror_char(c, &m) ? m : c;
}

} // namespace engine
