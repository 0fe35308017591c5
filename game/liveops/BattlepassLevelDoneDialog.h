#pragma once
// What the battle-pass variant of the level-done dialog shows, set by the
// level asset at every finish or skip.

#include "game/liveops/LiveOpsStatics.h"

#include "game/ui/LevelDoneDialog.h"

namespace game {

class BattlepassLevelDoneDialog {
public:
    static inline LevelDoneDialog::LevelDoneState& levelDoneState = liveOpsStatics.levelDoneState;
};

} // namespace game
