/*
 * Runs FriBidi's bidirectional algorithm once per paragraph and reuses the result for the lines
 * cut from it. The constructor settles the base direction and one level per code point, and keeps
 * the character types because visualOrder needs them again. visualOrder works on copies, so lines
 * can be asked for repeatedly and in any order.
 */
#include "engine/text/BidiParagraph.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace engine {

BidiParagraph::BidiParagraph(std::u32string_view text, TextDirection direction) {
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    // FRIBIDI_PAR_ON lets FriBidi take the direction from the text and write it back into base.
    FriBidiParType base = direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                          : direction == TextDirection::LeftToRight ? FRIBIDI_PAR_LTR
                                                                    : FRIBIDI_PAR_ON;
    if (n > 0) {
        fribidi_get_bidi_types(chars.data(), n, types.data());
        fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0)
            std::fill(levels.begin(), levels.end(), FriBidiLevel(0));
    } else if (base == FRIBIDI_PAR_ON) {
        // Empty text offers no direction, so an undecided base becomes left to right.
        base = FRIBIDI_PAR_LTR;
    }
    rtl_ = FRIBIDI_DIR_TO_LEVEL(base) == 1;
    baseDirection_ = base;
    types_.assign(types.begin(), types.end());
    levels_.assign(levels.begin(), levels.end());
}

std::vector<int> BidiParagraph::visualOrder(size_t start, size_t end) const {
    end = std::min(end, levels_.size());
    if (end <= start) return {};
    const size_t n = end - start;
    std::vector<int> map(n);
    std::iota(map.begin(), map.end(), static_cast<int>(start));
    // The line alone: its levels are rewritten (trailing white space), the paragraph's are kept.
    std::vector<FriBidiLevel> levels(levels_.begin() + static_cast<std::ptrdiff_t>(start),
                                     levels_.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<FriBidiCharType> types(types_.begin() + static_cast<std::ptrdiff_t>(start),
                                       types_.begin() + static_cast<std::ptrdiff_t>(end));
    // The vectors already hold just this line, hence offset 0. FriBidi permutes map in step with
    // the levels: for start 5 and levels 0 1 1 0, map 5 6 7 8 becomes 5 7 6 8.
    const FriBidiLevel maxLevel =
        fribidi_reorder_line(0, types.data(), static_cast<FriBidiStrIndex>(n), 0,
                             static_cast<FriBidiParType>(baseDirection_), levels.data(), nullptr, map.data());
    // FriBidi returns the highest level plus one, so a line purely left to right gives 1 and only
    // failure gives 0.
    if (maxLevel == 0) std::iota(map.begin(), map.end(), static_cast<int>(start)); // failed: logical order
    return map;
}

char32_t BidiParagraph::mirror(char32_t c) {
    FriBidiChar m = c;
    return fribidi_get_mirror_char(c, &m) ? m : c;
}

} // namespace engine
