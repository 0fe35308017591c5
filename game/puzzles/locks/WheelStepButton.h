#pragma once
// A step button beside a lock's wheel, on an object with a 2D collider: it
// shows its pressed look from the press to the release, and its release
// steps the wheel one face back (`up`) or on, wherever the pointer is then;
// with `bySide` the release is a tap on the wheel at the pointer, so a wheel
// that steps by side goes the way of the pointer.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/puzzles/locks/ScrollWheel.h"

namespace game {

class WheelStepButton : public engine::Behaviour {
public:
    bool up = false;
    bool bySide = false;
    engine::Handle<ScrollWheel> wheel;
    engine::Handle<engine::GameObject> button;      // the normal look
    engine::Handle<engine::GameObject> pressButton; // the pressed look

    void Press(engine::Vec2 screenPos) {
        look(true);
        if (ScrollWheel* w = wheel.get()) w->Pressed(screenPos);
    }
    void Release(engine::Vec2 screenPos = {}) {
        if (ScrollWheel* w = wheel.get()) {
            if (bySide) w->TapAt(screenPos);
            else if (up) w->ClickUp();
            else w->ClickDown();
        }
        look(false);
    }

private:
    void look(bool pressed) {
        if (engine::GameObject* o = button.get()) o->setActive(!pressed);
        if (engine::GameObject* o = pressButton.get()) o->setActive(pressed);
    }
};

} // namespace game
