#pragma once
// A timed fade whose subclass decides what the alpha tints (SetAlpha).
// FadeIn and FadeOut start a routine each, without stopping a running one:
// with t the time since its start, while t <= fadeSpeed the alpha is
// t / fadeSpeed (in) or 1 minus that (out), then exactly 1 or 0.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class CustomZoomZoneFade : public engine::Behaviour {
public:
    float alpha = 0;
    float fadeSpeed = 0.2f; // seconds

    void FadeIn();
    void FadeOut();
    virtual void SetAlpha() {}
    float currentAlpha() const { return alpha; }

private:
    engine::Routine Fade(bool in);
};

} // namespace game
