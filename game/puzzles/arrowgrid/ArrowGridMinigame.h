#pragma once
// Arrow grid: the release after a press on a `GridArrow` shifts that arrow's
// row or column cyclically (tiles and their local places together) when the
// release is over any collider, then fires `releaseReaction`; the solve test
// runs at every release after an arrow press, whatever the click flag. The
// puzzle is solved when every tile of `puzlePieces` stands on its finishing
// cell. A skip hides `normalObj`, shows `skipObj` and finishes; the tiles stay.
// Data checked at wake: the tiles' cells and finishing cells must be the
// same set, each cell once, and the finishing layout must be reachable with
// the grid's arrows.

#include "game/puzzles/arrowgrid/GridArrow.h"
#include "game/puzzles/arrowgrid/GridTile.h"
#include "game/puzzles/designs/OnceFinishedController.h"

#include <string>
#include <vector>

namespace game {

class ArrowGridMinigame : public OnceFinishedController {
public:
    ArrowGridMinigame() : OnceFinishedController("<color=green>Finished</color>") {
        actualMiniGameID = "ArrowGridMinigame";
    }

    std::vector<engine::Handle<GridTile>> puzlePieces;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;
    std::string releaseReaction = "PieceRelease";

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void RearangeObjects(int red, int kolona, GridArrow::Smer smer);
    void CheckFinish();
    std::string Unsolvable() const override;

private:
    std::vector<GridTile*> tiles() const;

    engine::Handle<GridArrow> puzleStrelica_;
};

} // namespace game
