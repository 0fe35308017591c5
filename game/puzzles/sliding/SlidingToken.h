#pragma once
// A token of the token board, on an object with a 2D collider: it stands on
// (or moves to) `currentPos` and belongs on `finalPos`; `greenLight` shows
// while it stands there (set by CheckGreenLight).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/puzzles/sliding/TokenCell.h"

namespace game {

class SlidingToken : public engine::Behaviour {
public:
    engine::Handle<TokenCell> currentPos;
    engine::Handle<TokenCell> finalPos;
    engine::Handle<engine::GameObject> greenLight;

    bool canMoveTo(const TokenCell* cell) const { return currentPos && currentPos->leadsTo(cell); }
    bool isOnFinalPos() const { return currentPos && currentPos.get() == finalPos.get(); }
    void CheckGreenLight();
};

} // namespace game
