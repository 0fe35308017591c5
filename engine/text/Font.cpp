/*
 * Picks the face for a style or a character and reports, in the synthetic flags, the part of the
 * style that face does not supply itself. faceFor starts from face and widens the search to the
 * regular face and the fallbacks. covers leaves styles out and does not look at the bold or italic
 * faces.
 */
#include "engine/text/Font.h"

#include "engine/text/Utf32.h"

namespace engine {

StyledFace Font::face(bool wantBold, bool wantItalic) const {
    if (wantBold && wantItalic && boldItalic) return {boldItalic.get(), false, false};
    // Without a bold-italic face, slanting the bold one is preferred to thickening the italic one.
    if (wantBold && wantItalic && bold) return {bold.get(), false, true};
    if (wantBold && wantItalic && italic) return {italic.get(), true, false};
    if (wantBold && !wantItalic && bold) return {bold.get(), false, false};
    if (wantItalic && !wantBold && italic) return {italic.get(), false, false};
    return {regular.get(), wantBold, wantItalic};
}

StyledFace Font::faceFor(char32_t codePoint, bool wantBold, bool wantItalic) const {
    StyledFace own = face(wantBold, wantItalic);
    if (!own.face || own.face->hasGlyph(codePoint)) return own;
    // A bold face lacking the character gives way to the regular one with synthetic bold, before
    // another family is tried.
    if (regular && regular->hasGlyph(codePoint)) return {regular.get(), wantBold, wantItalic};
    for (const auto& f : fallbacks)
        if (f && f->hasGlyph(codePoint)) return {f.get(), wantBold, wantItalic};
    return own;
}

bool Font::covers(std::string_view utf8, bool useFallbacks) const {
    if (!regular) return false;
    for (char32_t c : decodeUtf8(utf8)) {
        if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) continue;
        bool found = regular->hasGlyph(c);
        for (size_t i = 0; !found && useFallbacks && i < fallbacks.size(); ++i)
            found = fallbacks[i] && fallbacks[i]->hasGlyph(c);
        if (!found) return false;
    }
    return true;
}

} // namespace engine
