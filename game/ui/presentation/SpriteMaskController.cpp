#include "game/ui/presentation/SpriteMaskController.h"

#include "engine/core/GameObject.h"
#include "game/ui/presentation/AlphaMask.h"

namespace game {

void SpriteMaskController::RegisterMask(AlphaMask* mask) {
    currentMask = mask;
    if (mask && currentMaskable) mask->SetMasked(currentMaskable.get());
}

void SpriteMaskController::RegisterMaskableObject(engine::GameObject* object) {
    currentMaskable = object;
    if (AlphaMask* mask = currentMask.get()) mask->SetMasked(object);
}

} // namespace game
