#pragma once
// A timed fade of its sprite's own material: fading in drives the floats
// "Vector1_D2133A7B" (t / 0.5) and "Vector1_55DC7FB4" (half of that) over
// 0.5 s, fading out drives "_Opacity" from 1 down over 0.5 s. Each fade
// ends by writing its exact end values (1 and 0.5 in, 0 out), so a faded-out
// material is fully transparent. It fades in when it starts unless
// dontFadeOnStart; fades do not stop each other.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <memory>

namespace engine {
class Material;
}

namespace game {

class FadeInOutMaterial : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.5f;
    static constexpr const char* kInA = "Vector1_D2133A7B";
    static constexpr const char* kInB = "Vector1_55DC7FB4";
    static constexpr const char* kOpacity = "_Opacity";

    bool dontFadeOnStart = false;
    std::shared_ptr<engine::Material> myMat;

    void FadeIn();
    void FadeOut();
    void start() override;

private:
    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine();
};

} // namespace game
