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

DESKBOUND_ENUM_NAMES(game::CompletionType, Normal, BeforeHint, Undone, Simulation);
