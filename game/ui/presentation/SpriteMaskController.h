#pragma once
// Pairs the mask registered last with the object registered last to be
// masked, in whichever order they come; a later registration of either
// replaces the earlier one.

#include "game/ui/book/BookStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class AlphaMask;

class SpriteMaskController : public engine::Behaviour {
public:
    static inline engine::Handle<SpriteMaskController>& instance = bookStatics.spriteMaskController;

    engine::Handle<AlphaMask> currentMask;
    engine::Handle<engine::GameObject> currentMaskable;

    void RegisterMask(AlphaMask* mask);
    void RegisterMaskableObject(engine::GameObject* object);
    void awake() override { instance = this; }
};

} // namespace game
