/*
 * Flips the state, then enables the renderer by its opposite; without a renderer only the state
 * changes.
 */
#include "game/puzzles/roomN/DisplayField.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void DisplayField::FieldClicked() {
    fieldSeleceted = !fieldSeleceted;
    if (engine::SpriteRenderer* r = gameObject()->getComponent<engine::SpriteRenderer>()) r->setEnabled(!fieldSeleceted);
}

} // namespace game
