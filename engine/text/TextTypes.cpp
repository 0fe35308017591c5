/*
 * Registers WorldText as a Renderer component, binding its own three fields and then the shared
 * text fields, and installs the placeholder label painter.
 */
#include "engine/text/TextTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/text/PlaceholderLabelPainter.h"
#include "engine/text/WorldText.h"

namespace engine {

void registerTextTypes() {
    TypeBuilder<WorldText> b = TypeRegistry::instance().addComponent<WorldText, Renderer>("WorldText");
    b.field("color", &WorldText::color).field("size", &WorldText::size).field("pixelsPerUnit", &WorldText::pixelsPerUnit);
    addTextFields(b);
    PlaceholderLabelPainter::install();
}

} // namespace engine
