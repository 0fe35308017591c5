/*
 * Switches sprite renderers under a given object to masked drawing; start does so for the object
 * already in the slot.
 */
#include "game/ui/presentation/AlphaMask.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/presentation/SpriteMaskController.h"

namespace game {

void AlphaMask::start() {
    if (overrideMask)
        if (SpriteMaskController* controller = SpriteMaskController::instance.get()) controller->RegisterMask(this);
    SetMasked(maskedTransform.get());
}

void AlphaMask::SetMasked(engine::GameObject* object) {
    maskedTransform = object;
    if (!object) return;
    // Inactive children are included, so ones switched on later are masked already.
    for (engine::SpriteRenderer* r : object->getComponentsInChildren<engine::SpriteRenderer>(true))
        r->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
}

} // namespace game
