/*
 * Writes the fade's current alpha to the sprite and replaces any tint it had with white.
 */
#include "game/ui/presentation/OutlineController.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void OutlineController::SetAlpha() {
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>()) sprite->color = {1, 1, 1, alpha};
}

} // namespace game
