#pragma once
// What the level-done dialog shows, set by the level runtime before it opens:
// first, repeated or skipped finish, the points of this finish and the level.

#include "game/ui/UiStatics.h"



namespace game {

class LevelDoneDialog {
public:
    using LevelDoneState = game::LevelDoneState;

    static inline LevelDoneState& levelDoneState = uiStatics.levelDoneState;
    static inline int& currentPoints = uiStatics.currentPoints;
    static inline int& levelIndex = uiStatics.levelIndex; // the started index
    static inline bool& isFirstAnimation = uiStatics.isFirstAnimation;
    static inline bool& showTutorialFinished = uiStatics.showTutorialFinished;
};

} // namespace game
