#pragma once
// A numbered chip of the red chips, on an object with a 2D collider: it
// belongs on field `chipdID` of the track and rests at `startPosition` when
// it is off the track.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class ChipField;

class RedChip : public engine::Behaviour {
public:
    int chipdID = 0;
    engine::Handle<engine::GameObject> startPosition;

    bool isOnField() const { return currentField.get() != nullptr; }
    bool isMoving() const { return isExternallyMoving; }

    engine::Handle<ChipField> currentField;
    bool isExternallyMoving = false;
};

} // namespace game
