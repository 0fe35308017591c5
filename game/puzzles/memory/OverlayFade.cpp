/*
 * Fades a sprite, and a second one in step, by writing one value to all four colour channels;
 * `overlayValue` can therefore read it back from alpha alone.
 */
#include "game/puzzles/memory/OverlayFade.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {

void setOverlay(const engine::Handle<engine::SpriteRenderer>& sprite, float value) {
    if (engine::SpriteRenderer* s = sprite.get()) s->color = {value, value, value, value};
}

float overlayValue(const engine::Handle<engine::SpriteRenderer>& sprite) {
    const engine::SpriteRenderer* s = sprite.get();
    return s ? s->color.a : 0.0f;
}

engine::Routine fadeOverlay(engine::Handle<engine::SpriteRenderer> sprite, float from, float to, float seconds,
                            engine::Handle<engine::SpriteRenderer> mirror) {
    float t = 0;
    while (t <= seconds) {
        // From 0 to 1 over 0.5 seconds, `t` = 0.2 gives 0.4.
        const float value = from + (to - from) * std::clamp(t / seconds, 0.0f, 1.0f);
        setOverlay(sprite, value);
        setOverlay(mirror, value);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // The loop ends once `t` has passed `seconds`, usually without having drawn `to` itself.
    setOverlay(sprite, to);
    setOverlay(mirror, to);
}

} // namespace game
