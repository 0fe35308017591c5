/*
 * Remembers the tile under a press, steps it at the press or at the release, and then tests the
 * whole board against its one or two solutions. The solve test changes nothing on the tiles, so it
 * can be run after any step.
 */
#include "game/puzzles/tiles/CycleTilesMinigame.h"

#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void CycleTilesMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    // A press off the tiles stores null, so its release cannot step a tile pressed earlier.
    tempPiece_ = o ? o->getComponent<CycleTile>() : nullptr;
    CycleTile* tile = tempPiece_.get();
    if (!stepAtPress || !tile) return;
    tile->Click();
    puzzle::fire(releaseReaction);
    CheckFinish();
}

void CycleTilesMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    // A tile stepped at the press must not step again at its release.
    if (solved() || (!isClick && !anyRelease) || stepAtPress) return;
    CycleTile* tile = tempPiece_.get();
    if (!tile) return;
    tile->Click();
    if (anyRelease) {
        for (const engine::Handle<CycleTile>& piece : allPieces)
            if (CycleTile* t = piece.get()) t->SetLaser();
        // Without a new tile press, a further release finds nothing to step.
        tempPiece_ = nullptr;
    }
    CheckFinish();
    puzzle::fire(releaseReaction);
}

void CycleTilesMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

void CycleTilesMinigame::CheckFinish() {
    if ((!singleSolution && AllShow(true)) || AllShow(false)) Finish();
}

void CycleTilesMinigame::OnFinish() {
    for (const engine::Handle<engine::GameObject>& light : greenLights)
        if (engine::GameObject* o = light.get()) o->setActive(true);
}

bool CycleTilesMinigame::AllShow(bool second) const {
    for (const engine::Handle<CycleTile>& piece : allPieces) {
        const CycleTile* tile = piece.get();
        // A missing tile fails both solutions.
        if (!tile || !(second ? tile->isSecondIDGood() : tile->isIDGood())) return false;
    }
    return true;
}

std::string CycleTilesMinigame::Unsolvable() const {
    // Each solution must be open to all tiles together: if one tile can reach just its first
    // target and another just its second, both flags end false and the board is reported.
    bool first = true, second = true;
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const CycleTile* tile = allPieces[k].get();
        if (!tile) return "tile " + std::to_string(k) + " is missing";
        first = first && tile->canShowFirst();
        second = second && !singleSolution && tile->canReach(tile->secondFinalID);
    }
    if (first || second) return {};
    if (singleSolution) return "not every tile can show a target picture";
    return "in neither solution can every tile show its target picture";
}

} // namespace game
