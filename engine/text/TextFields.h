#pragma once
// The data fields every text component shares (UI text and world text),
// how they become TextSettings, and their registration under the same
// names on each component type.

#include "engine/core/TypeRegistry.h"
#include "engine/text/TextPainter.h"
#include "engine/text/TextSettings.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                           LowerLeft, LowerCenter, LowerRight };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::TextAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                     LowerLeft, LowerCenter, LowerRight);

namespace engine {

struct TextFields {
    std::string text;
    float fontSize = 32;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    std::string font;     // a FontLibrary name (catalogue address); "" for the language's or default font
    std::string language; // picks the language's font when `font` is not loaded
    bool richText = true;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    bool justified = false; // stretches wrapped lines to the rect's width
    TextOverflow overflow = TextOverflow::Masked;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    float lineSpacing = 1;
    float characterSpacing = 0;
    bool rightToLeft = false; // the paragraph runs right to left; otherwise it follows the text
    Color outlineColor{0, 0, 0, 0}; // alpha 0: no outline
    float outlineWidth = 1;         // pixels (canvas units for UI text)

    bool operator==(const TextFields&) const = default;

    // Sizes times `scale` (canvas to screen pixels); null font when none is loaded.
    TextSettings settings(float scale) const;
    TextOutline outline(float scale) const { return {outlineColor, outlineWidth * scale}; }
};

template <class T> void addTextFields(TypeBuilder<T>& b) {
    b.template field<std::string>("text", &T::text)
        .template field<float>("fontSize", &T::fontSize)
        .template field<TextAlignment>("alignment", &T::alignment)
        .template field<std::string>("font", &T::font)
        .template field<std::string>("language", &T::language)
        .template field<bool>("richText", &T::richText)
        .template field<bool>("bold", &T::bold)
        .template field<bool>("italic", &T::italic)
        .template field<bool>("wrap", &T::wrap)
        .template field<bool>("justified", &T::justified)
        .template field<TextOverflow>("overflow", &T::overflow)
        .template field<bool>("bestFit", &T::bestFit)
        .template field<float>("minSize", &T::minSize)
        .template field<float>("maxSize", &T::maxSize)
        .template field<float>("lineSpacing", &T::lineSpacing)
        .template field<float>("characterSpacing", &T::characterSpacing)
        .template field<bool>("rightToLeft", &T::rightToLeft)
        .template field<Color>("outlineColor", &T::outlineColor)
        .template field<float>("outlineWidth", &T::outlineWidth);
}

} // namespace engine
