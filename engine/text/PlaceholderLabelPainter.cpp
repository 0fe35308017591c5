/*
 * Turns a placeholder's label into text fields, measures its words at a probe size to cap the
 * best-fit range, then lays the text out in the area's size and draws it moved to the area's
 * corner and clipped there. A false return leaves the image as it was.
 */
#include "engine/text/PlaceholderLabelPainter.h"

#include "engine/text/TextBlock.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kProbeSize = 100;
}

void PlaceholderLabelPainter::install() { PlaceholderArt::setLabelPainter(&PlaceholderLabelPainter::paint); }

bool PlaceholderLabelPainter::paint(Image& image, const PlaceholderLabel& label, PixelRect area, Rgba8 ink) {
    const float w = static_cast<float>(area.x1 - area.x0), h = static_cast<float>(area.y1 - area.y0);
    // An area without room counts as painted, which keeps it apart from the missing-font result.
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
    // No word is broken: the size is kept to that at which the widest word fits a line.
    TextSettings probe = fields.settings(1);
    if (!probe.font) return false;
    probe.size = kProbeSize;
    probe.bestFit = false;
    float widest = 0;
    for (size_t at = 0; at < label.text.size();) {
        size_t end = label.text.find(' ', at);
        if (end == std::string::npos) end = label.text.size();
        if (end > at) widest = std::max(widest, TextLayout::preferredSize(label.text.substr(at, end - at), probe, 0).x);
        at = end + 1;
    }
    // Width grows about in proportion to size: a widest word of 400 at size 100, in an area 200
    // wide, gives 100 * 200 / 400 * 0.95 = 47.5. The 5% margin covers advances that do not scale
    // exactly.
    if (widest > 0) fields.maxSize = std::clamp(kProbeSize * w / widest * 0.95f, fields.minSize, fields.maxSize);
    fields.fontSize = fields.maxSize;
    TextBlock block;
    const TextLayoutResult* laid = block.layout(fields, {w, h}, 1);
    if (!laid) return false;
    const PixelRect clip = area;
    TextPainter::draw(*laid, image, {static_cast<float>(area.x0), static_cast<float>(area.y0)}, &clip, toColor(ink));
    return true;
}

} // namespace engine
