/*
 * Builds the tappable box along a drawn line and blends the colour of the line's renderer over
 * several frames.
 */
#include "game/puzzles/lines/DrawnLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace game {

// The box is centred on the segment's midpoint and turned to its slope. From (0, 0, 0) to (3, 4,
// 0) it is 5 long, sits at (1.5, 2) and is turned about 53.13 degrees; 57.29578 converts radians
// to degrees.
engine::GameObject* DrawnLine::AddCollider(engine::GameObject* line, engine::Vec3 s, engine::Vec3 e, float width,
                                           const engine::GameObject* zFrom) {
    engine::GameObject* holder = line->world().createObject(kColliderName, line);
    engine::BoxCollider2D* box = holder->addComponent<engine::BoxCollider2D>();
    const float dx = e.x - s.x, dy = e.y - s.y, dz = e.z - s.z;
    box->setSize({std::sqrt(dx * dx + dy * dy + dz * dz), width});
    const float z = zFrom ? zFrom->transform().position().z : 0.0f;
    holder->transform().setPosition({(s.x + e.x) / 2, (s.y + e.y) / 2, z});
    holder->transform().setEulerAngles({0, 0, std::atan2(dy, dx) * 57.29578f});
    return holder;
}

void DrawnLine::Fade(bool fadeIn) {
    // Without this, two routines would write the same colour in turn.
    stopRoutine(fading_);
    fading_ = startRoutine(FadeRoutine(fadeIn), "Fade");
}

engine::Routine DrawnLine::FadeRoutine(bool fadeIn) {
    if (fadeIn) co_await engine::WaitSeconds{kFadeInDelay};
    engine::LineRenderer* line = gameObject()->getComponent<engine::LineRenderer>();
    if (!line) co_return;
    // Read after the delay, so the blend starts from whatever colour the line has by then.
    const engine::Color from = line->color;
    const engine::Color to = fadeIn ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0};
    auto blend = [&](float f) {
        return engine::Color{from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
                             from.a + (to.a - from.a) * f};
    };
    float t = 0;
    while (t <= kFadeSeconds) {
        line->color = blend(std::clamp(t / kFadeSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        // Looked up again after each wait, because the renderer may have gone in the meantime.
        line = gameObject()->getComponent<engine::LineRenderer>();
        if (!line) co_return;
    }
    // The loop ends past the fade time without reaching f = 1: steps of 0.03 s give f = 0, 0.375
    // and 0.75, and this line sets the exact target.
    line->color = to;
}

} // namespace game
