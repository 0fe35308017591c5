#pragma once
// Fades the UI graphic on its object. FadeIn ramps the alpha up to
// maxAlpha / 255 and FadeOut down to 0, each at the rate that crosses the
// whole range in secondsToFade, starting from the present alpha; a new fade
// stops the running one. On an inactive object the alpha is set at once.
// The fade starts from the alpha the graphic has, not from a progress
// counter kept across fades: both agree while only fades set the alpha
// (an interrupted fade in turns back from where it stood, in the time it
// had run), but after SetImageAlpha a kept counter would make the next
// fade jump to where the previous one ended.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Graphic;
}

namespace game {

class ImageFade : public engine::Behaviour {
public:
    float secondsToFade = 0.2f;
    float maxAlpha = 255; // 0..255

    void FadeIn();
    void FadeOut();
    void SetImageAlpha(float value); // 0..1, at once; stops a running fade
    float CurrentAlpha() const;
    bool IsFading() const { return static_cast<bool>(fade_); }

private:
    void FadeTo(float target);
    engine::Routine Fade(float target);
    engine::Graphic* Image() const;

    engine::RoutineHandle fade_;
};

} // namespace game
