#pragma once
// One key of an ordered-presses puzzle, on an object with a 2D collider: its
// number and its pressed and released looks (either may be unset). A `mark`
// (the guitar's plectrum), when set, is shown at each press where the press
// hit the key across, `markOffset` below the key's centre, and stays.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class OrderedPressKey : public engine::Behaviour {
public:
    int BtnIndex = 0;
    engine::Handle<engine::GameObject> pressed;
    engine::Handle<engine::GameObject> released;
    engine::Handle<engine::GameObject> mark;
    float markOffset = -0.6f;

    int ButtonIndex() const { return BtnIndex; }
    void Press() { show(true); }
    void Release() { show(false); }
    void PlaceMark(float hitX) {
        engine::GameObject* m = mark.get();
        if (!m) return;
        m->setActive(true);
        const engine::Vec3 at = m->transform().position();
        m->transform().setPosition({hitX, transform().position().y + markOffset, at.z});
    }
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
