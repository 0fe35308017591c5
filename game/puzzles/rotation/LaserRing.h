#pragma once
// A laser of the laser rings: a turning part whose light shows while it is
// aligned. With `limitAngles` it never turns.

#include "game/puzzles/rotation/WindowRing.h"

namespace game {

class LaserRing : public WindowRing {
public:
    bool limitAngles = false;
    engine::Handle<engine::GameObject> lightToTurn;

    // Shows or hides `lightToTurn`.
    void SetLight(bool on);
    bool LightOn() const;
};

} // namespace game
