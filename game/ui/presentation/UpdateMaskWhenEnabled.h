#pragma once
// Keeps the sprite mask on its object cutting exactly the sorting layer of
// a source sprite: each time it is enabled the mask's front and back layers
// become the source's layer.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class UpdateMaskWhenEnabled : public engine::Behaviour {
public:
    engine::Handle<engine::SpriteRenderer> sourceSprite;
    void onEnable() override;
};

} // namespace game
