/*
 * Runs alpha between 0 and 1 over time, calling SetAlpha after each change so a subclass can apply
 * it.
 */
#include "game/ui/presentation/CustomZoomZoneFade.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {

void CustomZoomZoneFade::FadeIn() { startRoutine(Fade(true), "FadeIn"); }
void CustomZoomZoneFade::FadeOut() { startRoutine(Fade(false), "FadeOut"); }

engine::Routine CustomZoomZoneFade::Fade(bool in) {
    float t = 0;
    while (t <= fadeSpeed) {
        const float f = fadeSpeed > 0 ? std::clamp(t / fadeSpeed, 0.0f, 1.0f) : 1.0f;
        alpha = in ? f : 1 - f;
        SetAlpha();
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The loop can end short, say at 0.95 after 0.19 of 0.2 s.
    alpha = in ? 1.0f : 0.0f;
    SetAlpha();
}

} // namespace game
