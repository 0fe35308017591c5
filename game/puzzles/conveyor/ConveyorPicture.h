#pragma once
// The conveyor picture: a piece (drawn at 6 while held) is dragged with its
// offset to the finger, within 6 by 5 of the conveyor (4.5 by 3.75 on 4:3
// screens). Let go near the entry it is accepted: it snaps onto the entry
// spot and counts a drop; below the number of places every piece on the
// conveyor moves one place on (the new one from the entry to place 1),
// while the drop that fills the last place tests the picture instead: every
// piece on its `finalId`, else all go home. The piece left on the entry
// stands on place 0 after every drop, whatever it stood on before, so the
// test reads the same for the same order of drops. A drop elsewhere, a tap
// on a piece, and a press and release on the restart button send every
// piece home. A skip finishes with the pieces where they are. Plays no
// sound, fires nothing, keeps the back button free. Places whose ids are
// not their indices, and pieces whose final places are not each place once,
// are reported at wake.

#include "game/puzzles/conveyor/ConveyorPiece.h"
#include "game/puzzles/conveyor/ConveyorSpot.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/HeldPiece.h"

#include <string>
#include <vector>

namespace game {

class ConveyorPicture : public OnceFinishedController {
public:
    ConveyorPicture() { actualMiniGameID = "ConveyorPicture"; }

    std::vector<engine::Handle<ConveyorPiece>> allPieces;
    engine::Handle<ConveyorSpot> startPos;
    std::vector<engine::Handle<ConveyorSpot>> positions;
    engine::Handle<engine::GameObject> restartButton;
    int posCounter = 0;

    static constexpr int kEntryId = 0;

    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    void ResetAllTokenPositions();
    void MoveAllPieces();
    void CheckFinish();
    bool restartPressed() const { return restartPressed_; }

private:
    bool OnRestart(const engine::RaycastHit2D& hit) const;

    HeldPiece<ConveyorPiece> held_;
    bool restartPressed_ = false;
};

} // namespace game
