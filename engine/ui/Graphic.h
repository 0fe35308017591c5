#pragma once
// Something a canvas draws over its RectTransform's rect. Graphics with
// raycastTarget set (and inside groups that block ray casts) are what the
// event system's ray casts hit.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // colour alpha times the canvas groups' alpha.
    float effectiveAlpha() const;
};

} // namespace engine
