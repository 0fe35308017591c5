#pragma once
// Click-to-cycle tiles: a counted click on a tile advances its picture; the
// puzzle is solved when every tile of `allPieces` shows its second target, or
// every tile its first (a mixture does not count; no tiles solve at the first
// click). After each counted click the solve test runs, then
// `releaseReaction` fires, so on the solving click it fires after the finish.
// With `anyRelease` a release steps the pressed tile whether or not it is a
// click, every tile's laser is set after the step, and the pressed tile is
// forgotten after each release. With `stepAtPress` the press itself advances the tile, fires
// `releaseReaction` and runs the solve test (in that order), and releases do
// nothing. With `singleSolution` only the first targets count. The finish
// first shows every object of `greenLights`. A skip hides `normalObj`, shows
// `skipObj` and finishes. Data in which no full solution can show (a tile
// missing, a target outside its pictures or out of a two-state tile's reach,
// in both solutions) is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/tiles/CycleTile.h"

#include <string>
#include <vector>

namespace game {

class CycleTilesMinigame : public OnceFinishedController {
public:
    CycleTilesMinigame() { actualMiniGameID = "CycleTilesMinigame"; }

    std::vector<engine::Handle<CycleTile>> allPieces;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;
    std::string releaseReaction = "PieceRelease";
    bool stepAtPress = false;
    bool anyRelease = false;
    bool singleSolution = false;
    std::vector<engine::Handle<engine::GameObject>> greenLights;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    std::string Unsolvable() const override;

protected:
    void OnFinish() override;

private:
    bool AllShow(bool second) const;

    engine::Handle<CycleTile> tempPiece_;
};

} // namespace game
