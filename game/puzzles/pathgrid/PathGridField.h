#pragma once
// One field of the path memory grid, on an object with a 2D box collider
// (its only way to be pressed) and three pictures as children: 0 green
// (picked), 1 blue (can be picked), 2 red (wrong path).

#include "engine/core/Behaviour.h"

namespace game {

class PathGridField : public engine::Behaviour {
public:
    int rowID = 0;   // 0 to 4
    int fieldID = 0; // the value a pick adds to the path

    void DisableOthers();   // all hidden, collider off
    void EnableBluePart();  // blue shown, green hidden, collider on
    void EnableGreenPart(); // green shown, blue hidden, collider off
    void EnableRedPart();   // red shown, green and blue hidden, collider off
    void DisableBluePart();
    void DisableRedPart();
    bool wellFormed() const; // three pictures and a collider

private:
    void show(size_t child, bool shown);
    void take(bool on);
};

} // namespace game
