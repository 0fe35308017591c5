#pragma once
// Scales and shifts a background or foreground layer with the room camera
// after each frame: at the camera's starting size the layer follows
// xParallax and yParallax of the camera's movement (so it seems farther
// away), and zooming shrinks it by sizeParallax of the zoom change.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace game {

class ParallaxLayer : public engine::Behaviour {
public:
    float xParallax = 0.2f;
    float yParallax = 0.2f;
    float sizeParallax = 0.2f;
    engine::Handle<engine::Camera> camera; // the main camera when left empty

    void start() override;
    void lateUpdate() override;
    // Places the layer for a camera of this size at this position.
    void Follow(float cameraSize, engine::Vec3 cameraPosition);

private:
    float referenceSize = 6.2f;
};

} // namespace game
