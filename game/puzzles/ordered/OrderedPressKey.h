#pragma once
// One key of an ordered-presses puzzle, on an object with a 2D collider: its
// number and its pressed and released looks (either may be unset).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class OrderedPressKey : public engine::Behaviour {
public:
    int BtnIndex = 0;
    engine::Handle<engine::GameObject> pressed;
    engine::Handle<engine::GameObject> released;

    int ButtonIndex() const { return BtnIndex; }
    void Press() { show(true); }
    void Release() { show(false); }
    bool isDown() const {
        const engine::GameObject* o = pressed.get();
        return o && o->activeSelf();
    }

private:
    void show(bool down) {
        if (engine::GameObject* o = pressed.get()) o->setActive(down);
        if (engine::GameObject* o = released.get()) o->setActive(!down);
    }
};

} // namespace game
