#pragma once
// A press target of a CounterController. The controller finds every counter
// object below its parent when it starts and hands each its own presses,
// holds and releases; a kind that counts calls TryIncriseCounter. Reset and
// Finish are the controller's restart and solve, for the kind to show.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace game {

class CounterController;

class CounterObject : public engine::Behaviour {
public:
    engine::Handle<CounterController> counterController;

    virtual void OnPressed(engine::Vec2 screenPos);
    virtual void OnHolding(engine::Vec2 screenPos);
    virtual void OnRelese(engine::Vec2 screenPos, bool isClick);
    virtual void Reset();
    virtual void Finish();

    // Reports a press of this object; true when it counted.
    bool TryIncriseCounter();
};

} // namespace game
