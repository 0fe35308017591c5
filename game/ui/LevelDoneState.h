#pragma once
// How a level was finished, as the level-done dialogs show it.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class LevelDoneState { FirstTime = 0, Skipped = 1, NthTime = 2 };

} // namespace game

DESKBOUND_ENUM_NAMES(game::LevelDoneState, FirstTime, Skipped, NthTime);
