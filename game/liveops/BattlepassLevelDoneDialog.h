#pragma once
// What the battle-pass variant of the level-done dialog shows, set by the
// level asset at every finish or skip.

#include "game/ui/LevelDoneDialog.h"

namespace game {

class BattlepassLevelDoneDialog {
public:
    static inline LevelDoneDialog::LevelDoneState levelDoneState = LevelDoneDialog::LevelDoneState::FirstTime;
};

} // namespace game
