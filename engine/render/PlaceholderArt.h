#pragma once
// Pictures for sprites that have no image: a shape filled with one colour
// with a 1-pixel darker edge, and, when given, a label written on it. The
// label is drawn by the painter the text module installs (the game's own
// fonts, laid out to fit); without one, or when it has no font for the
// label, it is drawn in the built-in bitmap font, scaled as large as fits
// (wrapped onto more lines when needed). An empty label draws no text.
// Textures are shared between callers asking for the same picture while
// someone holds one.

#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"
#include "engine/util/EnumNames.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Box: the whole rectangle; Rounded: its corners cut round by a fifth of
// the shorter side; Oval: the ellipse inside it (the rest transparent).
enum class PlaceholderShape { Box, Rounded, Oval };

// What a placeholder says: the text, and the font (a font library name;
// "" for the language's or the default font) and direction to write it in.
struct PlaceholderLabel {
    std::string text;
    std::string font;
    std::string language;
    bool rightToLeft = false;
    bool operator==(const PlaceholderLabel&) const = default;
    auto operator<=>(const PlaceholderLabel&) const = default;
};

class PlaceholderArt {
public:
    // Writes `label` in `ink` inside `area` of `image`; false when it cannot
    // (no font), and the bitmap font is used.
    using LabelPainter = std::function<bool(Image& image, const PlaceholderLabel& label, PixelRect area, Rgba8 ink)>;
    static void setLabelPainter(LabelPainter painter);
    static const LabelPainter& labelPainter();

    // Sizes are clamped to 8..1024 pixels.
    static std::shared_ptr<const Texture> texture(const PlaceholderLabel& label, Color fill, PlaceholderShape shape,
                                                  int width, int height);
    // Draws the picture into a new image (what texture() holds).
    static Image draw(const PlaceholderLabel& label, Color fill, PlaceholderShape shape, int width, int height);
    static Image draw(std::string_view label, Color fill, int width, int height) {
        PlaceholderLabel written;
        written.text = label;
        return draw(written, fill, PlaceholderShape::Box, width, height);
    }
    // A stable pleasant colour for a name.
    static Color colorForName(std::string_view name);
};

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::PlaceholderShape, Box, Rounded, Oval);
