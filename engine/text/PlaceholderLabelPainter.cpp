#include "engine/text/PlaceholderLabelPainter.h"

#include "engine/text/TextBlock.h"
#include "engine/text/TextPainter.h"

#include <algorithm>

namespace engine {

void PlaceholderLabelPainter::install() { PlaceholderArt::setLabelPainter(&PlaceholderLabelPainter::paint); }

bool PlaceholderLabelPainter::paint(Image& image, const PlaceholderLabel& label, PixelRect area, Rgba8 ink) {
    const float w = static_cast<float>(area.x1 - area.x0), h = static_cast<float>(area.y1 - area.y0);
    if (w <= 0 || h <= 0) return true;
    TextFields fields;
    fields.text = label.text;
    fields.font = label.font;
    fields.language = label.language;
    fields.rightToLeft = label.rightToLeft;
    fields.richText = false;
    fields.alignment = TextAlignment::MiddleCenter;
    fields.wrap = true;
    fields.overflow = TextOverflow::Truncate;
    fields.bestFit = true;
    fields.minSize = 6;
    fields.maxSize = std::max(6.0f, static_cast<float>(image.height()) / 3);
    fields.fontSize = fields.maxSize;
    TextBlock block;
    const TextLayoutResult* laid = block.layout(fields, {w, h}, 1);
    if (!laid) return false;
    const PixelRect clip = area;
    TextPainter::draw(*laid, image, {static_cast<float>(area.x0), static_cast<float>(area.y0)}, &clip, toColor(ink));
    return true;
}

} // namespace engine
