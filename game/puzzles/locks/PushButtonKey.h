#pragma once
// One key of a push-button keypad, on an object with a 2D collider. Its value
// `BtnIndex`: 0 or more enters that value, -1 clears the entry, -2 and -3
// choose the first and second code line; other negative values enter nothing.
// A key with `clearBtn` clears at its press whatever its value.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class PushButtonKey : public engine::Behaviour {
public:
    static constexpr int kClear = -1;
    static constexpr int kFirstLine = -2;
    static constexpr int kSecondLine = -3;

    int BtnIndex = 0;
    bool clearBtn = false;
    engine::Handle<engine::GameObject> correct; // shown while pressed
    engine::Handle<engine::GameObject> normal;  // shown while up; may be unset

    void PressCorrect() { show(true); }
    void Release() { show(false); }
    int ButtonIndex() const { return BtnIndex; }

private:
    void show(bool pressed) {
        if (engine::GameObject* o = correct.get()) o->setActive(pressed);
        if (engine::GameObject* o = normal.get()) o->setActive(!pressed);
    }
};

} // namespace game
