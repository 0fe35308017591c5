#pragma once
// One block of the stacked blocks, on an object with a 2D collider on a
// layer of the board's `puzzleMask` and a sprite: `symbolID` is its symbol.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class StackBlock : public engine::Behaviour {
public:
    int symbolID = 0;

    void SetSpriteColor(engine::Color colour) {
        if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>()) sprite->color = colour;
    }
    void SetSortingIndex(int order) {
        if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
    }
};

} // namespace game
