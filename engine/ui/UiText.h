#pragma once
// A single-style label drawn in the built-in bitmap font, scaled to
// fontSize, aligned inside the rect.

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                           LowerLeft, LowerCenter, LowerRight };

template <> struct EnumInfo<TextAlignment> {
    static constexpr std::array names{
        std::pair{TextAlignment::UpperLeft, std::string_view("UpperLeft")},
        std::pair{TextAlignment::UpperCenter, std::string_view("UpperCenter")},
        std::pair{TextAlignment::UpperRight, std::string_view("UpperRight")},
        std::pair{TextAlignment::MiddleLeft, std::string_view("MiddleLeft")},
        std::pair{TextAlignment::MiddleCenter, std::string_view("MiddleCenter")},
        std::pair{TextAlignment::MiddleRight, std::string_view("MiddleRight")},
        std::pair{TextAlignment::LowerLeft, std::string_view("LowerLeft")},
        std::pair{TextAlignment::LowerCenter, std::string_view("LowerCenter")},
        std::pair{TextAlignment::LowerRight, std::string_view("LowerRight")},
    };
};

class UiText : public Graphic {
public:
    std::string text;
    float fontSize = 32;
    TextAlignment alignment = TextAlignment::MiddleCenter;

    UiText() { raycastTarget = false; }

    // The text in white on clear, one texel per font pixel, lines aligned
    // as `alignment` says; null for empty text. Kept until the text or the
    // alignment changes.
    std::shared_ptr<const Texture> glyphTexture() const;

private:
    mutable std::shared_ptr<const Texture> glyphs_;
    mutable std::string glyphsText_;
    mutable TextAlignment glyphsAlignment_ = TextAlignment::MiddleCenter;
};

} // namespace engine
