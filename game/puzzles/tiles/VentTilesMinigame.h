#pragma once
// The click-to-cycle board whose every release steps the pressed tile (a
// drag too) and whose tiles show their lasers while right; it fires
// "pieceRelease".

#include "game/puzzles/tiles/CycleTilesMinigame.h"

namespace game {

class VentTilesMinigame : public CycleTilesMinigame {
public:
    VentTilesMinigame() {
        actualMiniGameID = "VentTilesMinigame";
        anyRelease = true;
        releaseReaction = "pieceRelease";
    }
};

} // namespace game
