#pragma once
// Writes placeholder labels in the game's fonts: the label is laid out by
// the text engine in the placeholder's label area, centred, wrapped at word
// breaks and sized to fit (up to a third of the picture's height), and
// painted in the ink the picture chose. install() makes it the painter of
// every placeholder (registerTextTypes installs it).

#include "engine/render/PlaceholderArt.h"

namespace engine {

class PlaceholderLabelPainter {
public:
    static void install();
    // False when no font is loaded for the label.
    static bool paint(Image& image, const PlaceholderLabel& label, PixelRect area, Rgba8 ink);
};

} // namespace engine
