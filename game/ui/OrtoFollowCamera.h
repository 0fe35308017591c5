#pragma once
// Copies the followed camera's orthographic size to the camera beside it
// every frame, so the blur camera zooms with the room camera.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

namespace game {

class OrtoFollowCamera : public engine::Behaviour {
public:
    engine::Handle<engine::Camera> cameraToFollow;
    void lateUpdate() override;
};

} // namespace game
