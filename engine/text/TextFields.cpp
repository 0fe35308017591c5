/*
 * Resolves the font and turns component fields into layout settings, multiplying pixel measures by
 * the scale; lineSpacing is a factor and stays as it is.
 */
#include "engine/text/TextFields.h"

#include "engine/text/FontLibrary.h"

namespace engine {

TextSettings TextFields::settings(float scale) const {
    TextSettings s;
    s.font = FontLibrary::shared().resolve(font, language);
    s.size = fontSize * scale;
    s.bold = bold;
    s.italic = italic;
    // The enum runs row by row, three columns each: MiddleRight is 5, so column 5 % 3 = 2 and row
    // 5 / 3 = 1. Reordering it breaks this. Justified replaces the column but not the row.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    s.horizontal = justified ? HorizontalAlignment::Justified
                   : column == 0 ? HorizontalAlignment::Left
                   : column == 1 ? HorizontalAlignment::Center
                                 : HorizontalAlignment::Right;
    s.vertical = row == 0 ? VerticalAlignment::Top : row == 1 ? VerticalAlignment::Middle : VerticalAlignment::Bottom;
    s.wrap = wrap;
    s.overflow = overflow;
    s.richText = richText;
    s.bestFit = bestFit;
    s.minSize = minSize * scale;
    s.maxSize = maxSize * scale;
    s.lineSpacing = lineSpacing;
    s.characterSpacing = characterSpacing * scale;
    s.direction = rightToLeft ? TextDirection::RightToLeft : TextDirection::Auto;
    s.language = FontLibrary::shared().languageTag(language);
    return s;
}

} // namespace engine
