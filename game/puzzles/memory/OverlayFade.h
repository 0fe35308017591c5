#pragma once
// Fades of a puzzle piece's overlay sprite: all four colour channels move
// together between clear (0,0,0,0) and opaque white (1,1,1,1), linearly over
// `seconds`, set each frame before the frame time is added; the end value is
// set exactly. A missing sprite only waits. A `mirror` sprite, when given,
// takes every value the faded one takes.

#include "engine/core/Routine.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

engine::Routine fadeOverlay(engine::Handle<engine::SpriteRenderer> sprite, float from, float to, float seconds,
                            engine::Handle<engine::SpriteRenderer> mirror = {});
void setOverlay(const engine::Handle<engine::SpriteRenderer>& sprite, float value);
float overlayValue(const engine::Handle<engine::SpriteRenderer>& sprite);

} // namespace game
