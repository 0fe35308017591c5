#pragma once
// A clover of a tap-swap board: shown while every piece it watches is right,
// hidden otherwise; refreshed by the board after each swap.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/puzzles/swap/TapSwapPiece.h"

#include <vector>

namespace game {

class SwapClover : public engine::Behaviour {
public:
    std::vector<engine::Handle<TapSwapPiece>> checkBrickPieces;

    void CheckPieces() {
        bool all = !checkBrickPieces.empty();
        for (const engine::Handle<TapSwapPiece>& piece : checkBrickPieces) all = all && piece && piece->isOnPos();
        gameObject()->setActive(all);
    }
};

} // namespace game
