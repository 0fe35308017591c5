/*
 * Moves the alpha of the graphic on the same object toward a target, frame by frame. Both fades go
 * through FadeTo, which stops the running routine and then sets the alpha directly or starts Fade.
 * The progress lives in the graphic's colour alone, so no counter has to be kept in step with it.
 */
#include "game/ui/ImageFade.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace game {

engine::Graphic* ImageFade::Image() const { return gameObject()->getComponent<engine::Graphic>(); }

float ImageFade::CurrentAlpha() const {
    const engine::Graphic* image = Image();
    return image ? image->color.a : 0.0f;
}

void ImageFade::FadeIn() { FadeTo(std::clamp(maxAlpha, 0.0f, 255.0f) / 255.0f); }

void ImageFade::FadeOut() { FadeTo(0.0f); }

void ImageFade::SetImageAlpha(float value) {
    stopRoutine(fade_);
    fade_ = {};
    if (engine::Graphic* image = Image()) image->color.a = std::clamp(value, 0.0f, 1.0f);
}

void ImageFade::FadeTo(float target) {
    stopRoutine(fade_);
    fade_ = {};
    engine::Graphic* image = Image();
    if (!image) {
        engine::Log::warning("ImageFade", gameObject()->name() + " has no image to fade");
        return;
    }
    // Leaving here for zero seconds also keeps the division in Fade from dividing by zero.
    if (secondsToFade <= 0 || !gameObject()->activeInHierarchy()) {
        image->color.a = target;
        return;
    }
    fade_ = startRoutine(Fade(target), "Fade");
}

engine::Routine ImageFade::Fade(float target) {
    // The floor keeps the rate above zero: with maxAlpha 0 a fade out from alpha 0.5 would
    // otherwise never move and never finish.
    const float full = std::max(std::clamp(maxAlpha, 0.0f, 255.0f) / 255.0f, 0.001f);
    const float rate = full / secondsToFade; // alpha per second
    for (;;) {
        engine::Graphic* image = Image();
        if (!image) co_return;
        float& a = image->color.a;
        const float step = rate * engine::Time::deltaTime();
        if (a < target) a = std::min(target, a + step);
        else a = std::max(target, a - step);
        // The exact comparison works because min and max return target itself on the last step.
        if (a == target) co_return;
        co_await engine::NextFrame{};
    }
}

} // namespace game
