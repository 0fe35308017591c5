#pragma once
// The offscreen layer the canvas painter draws a soft mask's children into
// (transparent, so it holds premultiplied colour), then lays over the frame
// through the coverage of that mask and of every soft mask above it.

#include "engine/render/Image.h"

namespace engine {

class GameObject;
class SoftMask;

class SoftMaskLayer {
public:
    explicit SoftMaskLayer(const Image& target);
    // The nearest enabled soft mask strictly above the object, or null.
    static const SoftMask* maskOf(const GameObject& object);

    Image& image() { return layer_; }
    // Lays the layer over target and clears what it used.
    void composite(const SoftMask& mask, Image& target);

private:
    Image layer_;
};

} // namespace engine
