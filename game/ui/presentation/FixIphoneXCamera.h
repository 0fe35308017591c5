#pragma once
// Letterboxes or pillarboxes the camera on its object outside the aspect
// band 1.33 .. 2.415459 (bounds included use the whole screen). The last
// screen size seen is shared by every instance: after a size change only
// the first of them to run in that frame refits its camera. A camera that
// comes with a later scene (a reload) is fitted when it starts, even when
// the size it sees is the last one seen.

#include "game/ui/book/BookStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/render/Rect.h"

namespace game {

class FixIphoneXCamera : public engine::Behaviour {
public:
    static constexpr float kNarrowest = 1.33f;
    static constexpr float kWidest = 2.415459f;
    static inline engine::Vec2& lastResolution = bookStatics.cameraLastResolution;

    static engine::Rect ViewportFor(float width, float height);
    void start() override;
    void update() override;

private:
    void fit(engine::Vec2 size);
};

} // namespace game
