#pragma once
// One ball of the ball box, on an object with a 2D collider: the kind of
// ball (`index`). It lies in a group's position as that position's child.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class BallPiece : public engine::Behaviour {
public:
    int index = 0;

    void SetMySpriteRendererOrder(int order) {
        if (auto* r = gameObject()->getComponent<engine::SpriteRenderer>()) r->sortingOrder = order;
    }
};

} // namespace game
