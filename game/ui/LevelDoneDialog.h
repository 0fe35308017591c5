#pragma once
// What the level-done dialog shows, set by the level runtime before it opens:
// first, repeated or skipped finish, the points of this finish and the level.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

class LevelDoneDialog {
public:
    enum class LevelDoneState { FirstTime = 0, Skipped = 1, NthTime = 2 };

    static inline LevelDoneState levelDoneState = LevelDoneState::FirstTime;
    static inline int currentPoints = 0;
    static inline int levelIndex = 0; // the started index
    static inline bool isFirstAnimation = false;
    static inline bool showTutorialFinished = false;
};

} // namespace game

template <>
struct engine::EnumInfo<game::LevelDoneDialog::LevelDoneState> {
    using S = game::LevelDoneDialog::LevelDoneState;
    static constexpr std::array names{
        std::pair{S::FirstTime, std::string_view("FirstTime")},
        std::pair{S::Skipped, std::string_view("Skipped")},
        std::pair{S::NthTime, std::string_view("NthTime")},
    };
};
