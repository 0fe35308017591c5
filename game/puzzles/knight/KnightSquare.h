#pragma once
// A square of the knight's tour: its `ID` (its index on the board), the
// squares the knight may jump to from it (`pairPolja`), the marker shown
// while a tap may move the knight here, and whether it has been visited
// (its own sprite is off then).

#include "game/puzzles/knight/KnightFigure.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class KnightSquare : public engine::Behaviour {
public:
    int ID = 0;
    std::vector<int> pairPolja;
    engine::Handle<engine::GameObject> marker;
    engine::Handle<KnightFigure> konjFigura;
    bool completed = false;
    bool canBeClicked = false;

    // The knight figure stands on this square (at or below it in the scene).
    bool IsHorseOver() const;
    void SetCompleted();
    void SetMarker(bool on);
};

} // namespace game
