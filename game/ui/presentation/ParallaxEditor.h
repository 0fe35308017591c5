#pragma once
// A tuning panel for the parallax layers: slider i (0 to 5) sets follower
// i's speed coefficient and label i shows it with two decimals; the start
// positions of the camera and the layers are kept for ResetPositions.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {
class GameObject;
class Slider;
class UiText;
} // namespace engine

namespace game {

class ParallaxMove;

class ParallaxEditor : public engine::Behaviour {
public:
    static constexpr size_t kSliders = 6;

    std::vector<engine::Handle<engine::UiText>> texts;
    std::vector<engine::Handle<ParallaxMove>> parallaxMove;
    std::vector<engine::Handle<engine::Slider>> sliders;
    std::vector<engine::Handle<engine::GameObject>> layers;
    engine::Handle<engine::GameObject> cameraTrans;
    std::vector<engine::Vec3> layerPositions;
    engine::Vec3 cameraPosition{};

    void SliderMoved(size_t index, float value);
    void ResetPositions();
    void start() override;
};

} // namespace game
