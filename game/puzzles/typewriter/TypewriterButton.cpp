/*
 * Shows and hides a key's pressed look, the first child, which start() has to find before Press or
 * Release can have an effect.
 */
#include "game/puzzles/typewriter/TypewriterButton.h"

#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void TypewriterButton::start() {
    if (gameObject()->childCount() > 0) pressObj_ = gameObject()->child(0);
}

void TypewriterButton::Press() {
    if (engine::GameObject* look = pressObj_.get()) look->setActive(true);
}

void TypewriterButton::Release() {
    engine::GameObject* look = pressObj_.get();
    if (!look) return;
    look->setActive(false);
    puzzle::fire("pieceRelease");
}

} // namespace game
