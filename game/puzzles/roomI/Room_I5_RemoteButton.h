#pragma once
// A button of the air-conditioner remote: `correct` is its pressed picture.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class Room_I5_RemoteButton : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> correct;

    void PressCorrect() { Show(true); }
    void Release() { Show(false); }

private:
    void Show(bool on) {
        if (engine::GameObject* o = correct.get()) o->setActive(on);
    }
};

} // namespace game
