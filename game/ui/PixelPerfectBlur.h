#pragma once
// Sets the blur material's "BlurX" and "BlurY" when it starts so that the
// blur spans the same number of pixels both ways: the amount along the
// screen's shorter side, scaled by the aspect along the other. The material
// is the blurred backdrop's (`target`, else the scene's BlurRenderer).

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class BlurRenderer;

class PixelPerfectBlur : public engine::Behaviour {
public:
    float m_blurAmount = 0.005f; // 0 to 0.015
    engine::Handle<BlurRenderer> target; // whose blur material it sets

    void start() override;
    struct Amounts {
        float x = 0, y = 0;
    };
    static Amounts amounts(float blurAmount, float aspect);
};

} // namespace game
