#pragma once
// The knight's tour: the squares the knight may jump to from its square show
// their markers; a tap on a marked square puts the knight there at once
// (0.6 above the square's centre) and half a second later (SetMarkers) the
// square under the knight is visited and the markers are set from it,
// visited squares included. Each tap schedules its own update, so a square
// left again within the half second is not visited. Solved when every
// square is visited; a skip finishes with the board as it is. The start
// square is visited as the board starts. Plays no sound, fires nothing and
// keeps the back button free. A knight on no square, jumps to squares that
// do not exist, and squares the knight can never reach are reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/knight/KnightFigure.h"
#include "game/puzzles/knight/KnightSquare.h"

#include <string>
#include <vector>

namespace game {

class KnightTourBoard : public OnceFinishedController {
public:
    KnightTourBoard() { actualMiniGameID = "KnightTourBoard"; }

    std::vector<engine::Handle<KnightSquare>> allPieces;
    engine::Handle<KnightFigure> konj;
    int currentID = -1;

    static constexpr float kUpdateSeconds = 0.5f;

    void start() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    void SetMarkers();
    void CheckFinish();

private:
    engine::Handle<KnightSquare> tempClick_;
};

} // namespace game
