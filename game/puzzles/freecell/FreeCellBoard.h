#pragma once
// A board of tiles with one free cell. A tap (a click, pressed and released
// on the same tile; a tap on empty space slides nothing) on a tile next to
// the free cell slides it there in `time` seconds while the free cell's
// object takes the tile's place; "pieceClick" fires as the slide starts,
// "pieceRelease" right after, and "movePiece" is blocked during the slide,
// when taps are refused. A tile is next to the free cell when a circle of
// 0.05 about one of `triggerPoints` (on `puzzleLayer`) meets the tile's own
// collider; the points move with the free cell's object (they are its
// children in the data). The board is solved when every tile stands on its
// own cell, tested at the end of each slide. A skip fires "pieceClick",
// hides `normalPuzzle`, shows `skipPuzzle` and finishes. A close-up shut
// during a slide ends the slide where it was going.
// Data that no sequence of slides can solve (repeated or missing cells, no
// trigger points, an arrangement of the wrong parity) is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/freecell/FreeCellTile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class FreeCellBoard : public OnceFinishedController {
public:
    static constexpr float kProbeRadius = 0.05f;

    FreeCellBoard() { actualMiniGameID = "calendar_7_2"; }

    std::vector<engine::Handle<FreeCellTile>> allPieces;
    std::vector<engine::Handle<engine::GameObject>> triggerPoints;
    engine::Handle<engine::GameObject> freeTile;
    engine::Handle<engine::GameObject> normalPuzzle;
    engine::Handle<engine::GameObject> skipPuzzle;
    int freeTileID = 0;
    int puzzleLayer = -1;
    float time = 0.1f;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    // The calendar's analytics name, in both rooms that have it.
    static constexpr const char* kAnalyticsId = "calendar_7_2";
    void start() override;
    void MiniGameSkipped() override;
    void OnControllerDisabled() override;
    void CheckFinish();
    std::string Unsolvable() const override;

    bool moving() const { return movingPiece_; }

private:
    bool NextToFreeCell(const FreeCellTile& tile) const;
    engine::Routine Slide();
    // Puts the sliding tile and the free cell's object where the slide ends.
    void EndSlide();

    engine::Handle<FreeCellTile> tempPlocica_;
    bool movingPiece_ = false;
    engine::Handle<FreeCellTile> sliding_;
    engine::Vec3 tileFrom_{};
    engine::Vec3 freeFrom_{};
};

} // namespace game
