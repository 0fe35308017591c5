#pragma once
// Registers the text components and their data fields:
//   WorldText  (a Renderer) color, size [w, h] in world units (0: fit the
//              text), pixelsPerUnit, and the text fields of TextFields.h:
//              text, fontSize, alignment, font, language, richText, bold,
//              italic, wrap, justified, overflow, bestFit, minSize,
//              maxSize, lineSpacing, characterSpacing, rightToLeft,
//              outlineColor, outlineWidth
// and makes PlaceholderLabelPainter the placeholders' label painter.
// Calling again is harmless.

namespace engine {

void registerTextTypes();

} // namespace engine
