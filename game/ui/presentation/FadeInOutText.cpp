/*
 * Moves a text's alpha by a fixed step per update, with setBoth as the one place that writes it,
 * so the outline follows. A request clears the opposite flag, sets the start alpha and raises its
 * own flag. update steps the alpha and drops the flag at the end.
 */
#include "game/ui/presentation/FadeInOutText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"

namespace game {

engine::UiText* FadeInOutText::text() const { return gameObject()->getComponent<engine::UiText>(); }

void FadeInOutText::setBoth(float a) {
    engine::UiText* t = text();
    if (!t) return;
    // Decided once, before the first write: after a fade in has set 0, an outline could no longer
    // be told from none.
    if (!checkedOutline_) {
        hasOutline_ = t->outlineColor.a > 0;
        checkedOutline_ = true;
    }
    t->color.a = a;
    if (hasOutline_) t->outlineColor.a = a;
}

void FadeInOutText::addBoth(float d) {
    if (engine::UiText* t = text()) setBoth(t->color.a + d);
}

void FadeInOutText::onEnable() {
    if (FadeInOnEnable) FadeInText();
}

void FadeInOutText::FadeInText() {
    fadeOut = false;
    setBoth(0);
    fadeIn = true;
}

void FadeInOutText::FadeOutText() {
    fadeIn = false;
    setBoth(1);
    fadeOut = true;
}

void FadeInOutText::update() {
    engine::UiText* t = text();
    if (!t) return;
    if (fadeIn) {
        addBoth(fadeSpeed);
        if (t->color.a >= 1) fadeIn = false;
    }
    if (fadeOut) {
        addBoth(-fadeSpeed);
        if (t->color.a <= 0) {
            fadeOut = false;
            if (DisableAfterFadeOut) gameObject()->setActive(false);
        }
    }
}

} // namespace game
