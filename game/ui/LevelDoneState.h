#pragma once
// How a level was finished, as the level-done dialogs show it.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class LevelDoneState { FirstTime = 0, Skipped = 1, NthTime = 2 };

} // namespace game

template <>
struct engine::EnumInfo<game::LevelDoneState> {
    using S = game::LevelDoneState;
    static constexpr std::array names{
        std::pair{S::FirstTime, std::string_view("FirstTime")},
        std::pair{S::Skipped, std::string_view("Skipped")},
        std::pair{S::NthTime, std::string_view("NthTime")},
    };
};
