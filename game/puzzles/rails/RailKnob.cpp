/*
 * Remembers the sprite's colour at start, so that ending a highlight can restore it; without a
 * sprite nothing happens.
 */
#include "game/puzzles/rails/RailKnob.h"

namespace game {

void RailKnob::start() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.get()) originalColor = sprite->color;
}

void RailKnob::SetHighlighted(bool highlighted) {
    if (engine::SpriteRenderer* sprite = spriteRenderer.get()) sprite->color = highlighted ? highlightColor : originalColor;
}

} // namespace game
