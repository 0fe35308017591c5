#pragma once
// A group of the ball box, on an object with a 2D collider that drops find:
// its positions in filling order (a position holds a ball when the ball is
// its child) and the kind of ball it must hold (`indexGrupe`). A group
// without positions counts as full. `checkFinishEvent` asks the box for its
// finish test (raised by scene data only).

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class BallGroup : public engine::Behaviour {
public:
    int indexGrupe = 0;
    std::vector<engine::Handle<engine::GameObject>> pozicije;
    engine::Event<> checkFinishEvent;

    bool IsFull() const;
    // Full, and the first ball at or below each position is of `indexGrupe`.
    bool IsFullByIndex() const;
    // Puts `ball` into the first empty position (local (0, 0, -1)); false when full.
    bool AddLoptica(engine::GameObject* ball);
};

} // namespace game
