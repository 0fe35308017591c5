#pragma once
// Clips the object's children to this object's rect, shrunk by padding
// (canvas units: left, bottom, right, top), in drawing and in UI ray
// casts. Cheaper than a Mask: no shape, only a rectangle.

#include "engine/core/Behaviour.h"
#include "engine/ui/UiImage.h"

namespace engine {

class RectMask2D : public Behaviour {
public:
    ImageBorder padding;
};

} // namespace engine
