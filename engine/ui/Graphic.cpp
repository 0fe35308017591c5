/*
 * Works out the colour a graphic is drawn with from its own colour, its state tint and its canvas
 * groups' alpha, recomputed on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->getComponent<RectTransform>(); }

float Graphic::effectiveAlpha() const { return color.a * CanvasGroup::effectiveAlpha(*gameObject()); }

Color Graphic::drawColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, effectiveAlpha() * stateTint.a};
}

} // namespace engine
