#pragma once
// A mask that cuts another object's sprites: while a transform sits in its
// slot (maskedTransform), the sprite renderers of that object and below are
// shown only inside the sprite mask on this object. With overrideMask it
// registers itself with the mask controller when it starts.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class AlphaMask : public engine::Behaviour {
public:
    bool overrideMask = false;
    engine::Handle<engine::GameObject> maskedTransform;

    void SetMasked(engine::GameObject* object);
    void start() override;
};

} // namespace game
