#pragma once
// A piece of the Room I3 box: it stands on place `currentID` of the row and
// wants place `finalID`. Its own sprite renderer takes the sorting order.

#include "engine/core/Behaviour.h"

namespace game {

class Room_I3_BoxPiece : public engine::Behaviour {
public:
    int currentID = 0;
    int finalID = 0;

    void SetMySpriteRendererOrder(int order);
    bool isOnPos() const { return currentID == finalID; }
};

} // namespace game
