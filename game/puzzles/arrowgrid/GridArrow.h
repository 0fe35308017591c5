#pragma once
// An arrow at the end of a row or a column of the arrow grid: a tap shifts
// row `red` one place left or right, or column `kolona` one place up or
// down, by `smer`.

#include "engine/core/Behaviour.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

class GridArrow : public engine::Behaviour {
public:
    enum class Smer { Levo = 0, Desno = 1, Gore = 2, Dole = 3 };

    int red = 0;
    int kolona = 0;
    Smer smer = Smer::Levo;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::GridArrow::Smer, Levo, Desno, Gore, Dole);
