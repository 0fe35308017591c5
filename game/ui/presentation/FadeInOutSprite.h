#pragma once
// A stepped fade of the sprite on its object: each frame a fade in adds
// fadeSpeed to its alpha (not clamped) until it is 1 or more, a fade out
// takes it away until 0 or less. A fade in starts at 0 (enabling the
// collider when asked), a fade out at 1; a fade out's end may deactivate
// the object and disable the collider. overideFor10_4 ignores a fade in on
// an opaque sprite and a fade out on a transparent one; NoMoreFade makes
// every later request do nothing.

#include "engine/core/Behaviour.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
} // namespace engine

namespace game {

class FadeInOutSprite : public engine::Behaviour {
public:
    bool fadeIn = false, fadeOut = false;
    float fadeSpeed = 0.03f;
    bool FadeInOnEnable = false;
    bool DisableAfterFadeOut = false;
    bool ActivateColliderAfterFadeIn = false;
    bool DeactivateColliderAfterFadeOut = false;
    bool overideFor10_4 = false;
    bool blockFade = false;

    void FadeInSprite();
    void FadeOutSprite();
    void NoMoreFade() { blockFade = true; }
    void CancelFade() { fadeIn = fadeOut = false; }
    void SetSpriteAlpha(float value);
    void AddSpriteAlpha(float value);
    float Alpha() const;

    void onEnable() override;
    void update() override;

private:
    engine::SpriteRenderer* sprite() const;
    engine::BoxCollider2D* collider() const;
};

} // namespace game
