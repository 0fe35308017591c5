#pragma once
// The click-to-cycle board whose press steps the pressed tile's colour at
// once and tests the board right after; one solution, no reaction.

#include "game/puzzles/tiles/CycleTilesMinigame.h"

namespace game {

class ColourKeypadMinigame : public CycleTilesMinigame {
public:
    ColourKeypadMinigame() {
        actualMiniGameID = "ColourKeypadMinigame";
        stepAtPress = true;
        singleSolution = true;
        releaseReaction.clear();
    }
};

} // namespace game
