#pragma once
// A key of the flip-pairs puzzle: face down at local angles (0, 0, 0), face
// up at (0, 180, 0). Keys of equal `ID` form a pair; child `ID` of
// `symbolParent` is its symbol, shown while the key is up. `done` once its
// pair is found.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class FlipKey : public engine::Behaviour {
public:
    int ID = 0;
    engine::Handle<engine::GameObject> symbolParent;
    bool done = false;

    void SetSymbolActive(bool shown);
    engine::GameObject* symbol() const;
};

} // namespace game
