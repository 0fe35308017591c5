#include "game/ui/presentation/UpdateMaskWhenEnabled.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void UpdateMaskWhenEnabled::onEnable() {
    auto* mask = gameObject()->getComponent<engine::SpriteMask>();
    const engine::SpriteRenderer* source = sourceSprite.get();
    if (!mask || !source) return;
    mask->customRange = true;
    mask->frontSortingLayer = source->sortingLayerName;
    mask->backSortingLayer = source->sortingLayerName;
}

} // namespace game
