#pragma once
// A font as texts name it: a family's regular face, its bold, italic and
// bold-italic faces where the family has them, and a fallback chain of
// other faces tried in order for characters the family lacks. A style
// without its own face uses the regular face with synthetic bold
// (thickened outlines) and synthetic italic (slanted bitmaps).

#include "engine/text/FontFace.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StyledFace {
    FontFace* face = nullptr;
    bool syntheticBold = false;
    bool syntheticItalic = false;
};

class Font {
public:
    std::string name;
    std::shared_ptr<FontFace> regular, bold, italic, boldItalic;
    std::vector<std::shared_ptr<FontFace>> fallbacks;

    // The family's face for a style; never null while `regular` is set.
    StyledFace face(bool wantBold, bool wantItalic) const;
    // The first face of the chain that has the code point (styled when it is
    // the family's own); the styled regular face when none has it.
    StyledFace faceFor(char32_t codePoint, bool wantBold, bool wantItalic) const;
    // Whether every character of the UTF-8 text other than controls and
    // line breaks has a glyph in the family (and, with `useFallbacks`, in
    // its fallback chain).
    bool covers(std::string_view utf8, bool useFallbacks = true) const;
};

} // namespace engine
