#pragma once
// Clips the object's children to the shape of this object's image: its
// sprite's opaque texels (alpha above alphaCutoff), or its rect when the
// image has no sprite or there is no image. The children are clipped in
// drawing and in UI ray casts; nested masks clip to all of them. With
// showMaskGraphic off the image itself is not drawn.

#include "engine/core/Behaviour.h"

namespace engine {

class UiImage;

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
    float alphaCutoff = 0.01f;

    UiImage* image() const; // the image on this object, if any
};

} // namespace engine
