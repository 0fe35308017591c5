#pragma once
// Sets the blur material's "BlurX" and "BlurY" when it starts so that the
// blur spans the same number of pixels both ways: the amount along the
// screen's shorter side, scaled by the aspect along the other.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Renderer;
}

namespace game {

class PixelPerfectBlur : public engine::Behaviour {
public:
    float m_blurAmount = 0.005f; // 0 to 0.015
    engine::Handle<engine::Renderer> target; // the renderer of the blur material

    void start() override;
    struct Amounts {
        float x = 0, y = 0;
    };
    static Amounts amounts(float blurAmount, float aspect);
};

} // namespace game
