/*
 * Fades a list of graphics by a fixed amount per frame, steered by two flags. Each fade call sets
 * the starting alpha and its own flag and clears the other, so the new direction replaces the old;
 * update does the steps and clears the flag at the end. The first live graphic stands for the
 * whole list when the end is tested.
 */
#include "game/ui/presentation/FadeInOutImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

void FadeInOutImage::collect() {
    if (fadeOnlySelected) return;
    images.clear();
    if (engine::GameObject* first = gameObject()->child(0))
        for (engine::Graphic* g : first->getComponentsInChildren<engine::Graphic>(false)) images.emplace_back(g);
}

void FadeInOutImage::start() { collect(); }

void FadeInOutImage::onEnable() {
    // Enabling can come before start, so the list is filled here if need be.
    if (images.empty()) collect();
    if (AnimatorFade) SetImageAlpha(alpha);
    if (FadeInOnEnable) FadeInImage();
}

float FadeInOutImage::firstAlpha() const {
    for (const auto& h : images)
        if (const engine::Graphic* g = h.get()) return g->color.a;
    return 0;
}

void FadeInOutImage::SetImageAlpha(float value) {
    for (auto& h : images)
        if (engine::Graphic* g = h.get()) g->color.a = value;
}

void FadeInOutImage::FadeInImage() {
    fadeOut = false;
    SetImageAlpha(0);
    fadeIn = true;
}

void FadeInOutImage::FadeOutImage() {
    fadeIn = false;
    SetImageAlpha(fadeInMax);
    fadeOut = true;
}

void FadeInOutImage::update() {
    if (fadeIn && !images.empty()) {
        // Per frame, not per second: steps of 0.03 need 34 frames from 0 to 1.
        for (auto& h : images)
            if (engine::Graphic* g = h.get()) g->color.a += fadeSpeed;
        if (firstAlpha() >= fadeInMax) {
            SetImageAlpha(fadeInMax);
            fadeIn = false;
        }
    }
    if (fadeOut && !images.empty()) {
        for (auto& h : images)
            if (engine::Graphic* g = h.get()) g->color.a -= fadeSpeed;
        if (firstAlpha() <= 0) {
            fadeOut = false;
            if (DisableAfterFadeOut) gameObject()->setActive(false);
            SetImageAlpha(0);
        }
    }
    // Comes last so that the animated value wins over a fade's step.
    if (AnimatorFade) SetImageAlpha(alpha);
}

} // namespace game
