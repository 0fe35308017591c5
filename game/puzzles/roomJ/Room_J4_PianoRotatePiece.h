#pragma once
// A mirror or a target of the Room J4 piano lasers. A mirror stands in one
// of four quarter turns (`rotateID`; its z angle is rotateID x -90) and
// turns a beam by 90 degrees from two of its sides; a target (`mainPiece`)
// never turns, takes only the beam of its colour (`colorID` 0 red, 1
// green, 2 yellow) and ends it. `mirrorHit` marks it lit by the beams now
// drawn; `lightMask`, when there is one, is shown while it is not.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine { class GameObject; }

namespace game {

class Room_J4_PianoRotatePiece : public engine::Behaviour {
public:
    int rotateID = 0;
    int colorID = 0;
    bool mirrorHit = false;
    bool mainPiece = false;
    engine::Handle<engine::GameObject> lightMask;

    // Shows the mask when `on`.
    void SwitchLightMask(bool on);
    float Angle() const { return static_cast<float>(rotateID) * -90.0f; }
};

} // namespace game
