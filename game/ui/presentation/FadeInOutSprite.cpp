/*
 * Steps a sprite's alpha once per update while fadeIn or fadeOut is set; a request writes the
 * starting alpha and sets its flag, and update clears the flag at the end. Each request clears the
 * opposite flag first, so the newer one wins. The step is per frame, not per second, so a fade's
 * length follows the frame rate.
 */
#include "game/ui/presentation/FadeInOutSprite.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

engine::SpriteRenderer* FadeInOutSprite::sprite() const { return gameObject()->getComponent<engine::SpriteRenderer>(); }
engine::BoxCollider2D* FadeInOutSprite::collider() const { return gameObject()->getComponent<engine::BoxCollider2D>(); }

void FadeInOutSprite::onEnable() {
    if (FadeInOnEnable) FadeInSprite();
}

float FadeInOutSprite::Alpha() const {
    const engine::SpriteRenderer* s = sprite();
    return s ? s->color.a : 0.0f;
}

void FadeInOutSprite::SetSpriteAlpha(float value) {
    if (engine::SpriteRenderer* s = sprite()) s->color.a = value;
}

void FadeInOutSprite::AddSpriteAlpha(float value) {
    if (engine::SpriteRenderer* s = sprite()) s->color.a += value;
}

void FadeInOutSprite::FadeInSprite() {
    if (blockFade || (overideFor10_4 && Alpha() >= 0.99f) || !sprite()) return;
    fadeOut = false;
    SetSpriteAlpha(0);
    if (ActivateColliderAfterFadeIn)
        if (engine::BoxCollider2D* c = collider()) c->setEnabled(true);
    fadeIn = true;
}

void FadeInOutSprite::FadeOutSprite() {
    if (blockFade || (overideFor10_4 && Alpha() <= 0.01f) || !sprite()) return;
    fadeIn = false;
    SetSpriteAlpha(1);
    fadeOut = true;
}

void FadeInOutSprite::update() {
    engine::SpriteRenderer* s = sprite();
    if (!s) return;
    if (fadeIn) {
        s->color.a += fadeSpeed;
        // At the default 0.03 the sum first passes 1 on the 34th update, at about 1.02, and stays
        // there.
        if (s->color.a >= 1) fadeIn = false;
    }
    if (fadeOut) {
        s->color.a -= fadeSpeed;
        if (s->color.a <= 0) {
            fadeOut = false;
            if (DeactivateColliderAfterFadeOut)
                if (engine::BoxCollider2D* c = collider()) c->setEnabled(false);
            // The flag is already cleared here, so an object switched on again does not carry on
            // fading out.
            if (DisableAfterFadeOut) gameObject()->setActive(false);
        }
    }
}

} // namespace game
