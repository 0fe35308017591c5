#pragma once
// A tile box: a tap on a slot slides its tile in 0.15 s into the empty slot
// (the first of `allPieces` without a tile) when the empty slot's
// `whereCanGo` lists the tapped slot; taps are refused during a move. After
// each move the box is tested: solved when every slot holds its tile. A
// skip finishes with the tiles where they are. A close during a move puts
// the tile in its new slot at once. Reported at wake: a box without exactly
// one empty slot, or without exactly one slot meant to end empty, and tiles
// that belong in no slot or in two.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/sliding/BoxSlot.h"

#include <string>
#include <vector>

namespace game {

class TileBoxBoard : public OnceFinishedController {
public:
    static constexpr float kMoveSeconds = 0.15f;

    TileBoxBoard() { actualMiniGameID = "TileBoxBoard"; }

    std::vector<engine::Handle<BoxSlot>> allPieces;

    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    BoxSlot* getEmptyPiece() const;
    bool moving() const { return tempCor_.isRunning(); }
    std::string Unsolvable() const override;

private:
    engine::Routine MovePiece(engine::Handle<BoxSlot> from, engine::Handle<BoxSlot> to);
    void Settle();

    engine::Handle<BoxSlot> tempPiece_;
    engine::Handle<BoxSlot> target_;
    engine::RoutineHandle tempCor_;
    bool recheck_ = false;
};

} // namespace game
