#pragma once
// Moves its object sideways each frame by speedCoefficient of the followed
// camera's horizontal movement since the frame before.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class ParallaxMove : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> cameraTransform;
    float speedCoefficient = 0;

    void start() override;
    void update() override;

private:
    engine::Vec3 lastPosition{};
};

} // namespace game
