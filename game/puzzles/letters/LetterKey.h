#pragma once
// One key of the letter entry, on an object with a 2D collider: the letter
// id it writes (`ID`), or the enter key; `pressedState` is its pressed look.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class LetterKey : public engine::Behaviour {
public:
    int ID = 0;
    bool enterButton = false;
    engine::Handle<engine::GameObject> pressedState;

    void SetPressState(bool on) {
        if (engine::GameObject* look = pressedState.get()) look->setActive(on);
    }
};

} // namespace game
