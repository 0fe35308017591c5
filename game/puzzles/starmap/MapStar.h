#pragma once
// A star of the star map (with a 2D collider): its `ID` in the wanted pairs
// and the sprite that shows whether a line reaches it.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class MapStar : public engine::Behaviour {
public:
    int ID = 0;
    engine::Handle<engine::SpriteRenderer> starSprite;

    void SetStarColor(engine::Color colour) {
        if (engine::SpriteRenderer* s = starSprite.get()) s->color = colour;
    }
};

} // namespace game
