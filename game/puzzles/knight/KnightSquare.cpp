/*
 * Answers whether the knight stands on a square, read from the scene's parent links, and switches
 * the square's look as it is visited or offered.
 */
#include "game/puzzles/knight/KnightSquare.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

bool KnightSquare::IsHorseOver() const {
    const KnightFigure* figure = konjFigura.get();
    if (!figure) return false;
    const engine::GameObject* o = figure->gameObject();
    return o == gameObject() || o->isChildOf(gameObject());
}

void KnightSquare::SetCompleted() {
    completed = true;
    if (auto* own = gameObject()->getComponent<engine::SpriteRenderer>()) own->setEnabled(false);
}

void KnightSquare::SetMarker(bool on) {
    // The tap permission changes even when the square has no marker object.
    if (engine::GameObject* m = marker.get()) m->setActive(on);
    canBeClicked = on;
}

} // namespace game
