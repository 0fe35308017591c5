#include "game/ui/presentation/RegisterMaskable.h"

#include "game/ui/presentation/SpriteMaskController.h"

namespace game {

void RegisterMaskable::start() {
    if (SpriteMaskController* controller = SpriteMaskController::instance.get())
        controller->RegisterMaskableObject(gameObject());
}

} // namespace game
