#include "game/puzzles/lines/DrawnLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace game {

void DrawnLine::Fade(bool fadeIn) {
    stopRoutine(fading_);
    fading_ = startRoutine(FadeRoutine(fadeIn), "Fade");
}

engine::Routine DrawnLine::FadeRoutine(bool fadeIn) {
    if (fadeIn) co_await engine::WaitSeconds{kFadeInDelay};
    engine::LineRenderer* line = gameObject()->getComponent<engine::LineRenderer>();
    if (!line) co_return;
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
        line = gameObject()->getComponent<engine::LineRenderer>();
        if (!line) co_return;
    }
    line->color = to;
}

} // namespace game
