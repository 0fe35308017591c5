#pragma once
// How a reaction came about: a step happened, a hint is about to be shown
// for it, it was undone, or it is an ambient or helper reaction.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class CompletionType { Normal = 0, BeforeHint = 1, Undone = 2, Simulation = 3 };

} // namespace game

template <>
struct engine::EnumInfo<game::CompletionType> {
    static constexpr std::array names{
        std::pair{game::CompletionType::Normal, std::string_view("Normal")},
        std::pair{game::CompletionType::BeforeHint, std::string_view("BeforeHint")},
        std::pair{game::CompletionType::Undone, std::string_view("Undone")},
        std::pair{game::CompletionType::Simulation, std::string_view("Simulation")},
    };
};
