#pragma once
// A tile of the arrow grid: the cell it stands on (`red` counted downwards,
// `kolona` to the right) and the cell of the solution. Its local position is
// the place of its cell; the grid moves both together.

#include "engine/core/Behaviour.h"

namespace game {

class GridTile : public engine::Behaviour {
public:
    int red = 0;
    int kolona = 0;
    int finishRed = 0;
    int finishKolona = 0;

    bool isFinish() const { return red == finishRed && kolona == finishKolona; }
};

} // namespace game
