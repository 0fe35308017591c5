#pragma once
// Registers its object's collection with the interaction controller when it
// starts, so that a camera shake raises objectShaken with it.

#include "game/room/InteractableObject.h"

namespace game {

class ShakeObject : public InteractableObject {
public:
    void start() override;
    void Shake() {}
};

} // namespace game
