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

template <>
struct engine::EnumInfo<game::GridArrow::Smer> {
    using S = game::GridArrow::Smer;
    static constexpr std::array names{std::pair{S::Levo, std::string_view("Levo")},
                                      std::pair{S::Desno, std::string_view("Desno")},
                                      std::pair{S::Gore, std::string_view("Gore")},
                                      std::pair{S::Dole, std::string_view("Dole")}};
};
