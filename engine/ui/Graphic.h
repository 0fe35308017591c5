#pragma once
// Something a canvas draws over its RectTransform's rect. Graphics with
// raycastTarget set (and inside groups that block ray casts) are what the
// event system's ray casts hit.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

namespace engine {

class Image;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Set by a Selectable's colour tint; multiplies color when drawn. Not data.
    Color stateTint{1, 1, 1, 1};

    RectTransform* rectTransform() const;
    // colour alpha times the canvas groups' alpha.
    float effectiveAlpha() const;
    // color times stateTint, with effectiveAlpha() times the tint's alpha.
    Color drawColor() const;
    // How graphics of modules above ui draw: the canvas painter calls it
    // with the graphic's rect in screen pixels (y up). Images and texts are
    // drawn by the painter itself; the default draws nothing.
    virtual void paint(Image& /*target*/, const Rect& /*screenRect*/) const {}
    // A rectangle in screen pixels (y up) that holds every pixel paint()
    // may touch given the same screenRect (empty: it touches none); false
    // when the graphic cannot say, and it may touch the whole target.
    virtual bool paintBounds(const Rect& /*screenRect*/, Rect& /*bounds*/) const { return false; }
};

} // namespace engine
