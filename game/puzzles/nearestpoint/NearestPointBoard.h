#pragma once
// A nearest-point board: a dragged tile (PieceDrag) let go eases in
// `landingSeconds` onto the nearest of `allPoints` (x and y only; the first
// point wins a tie), and a tile already lying on that point eases to where
// the dragged one came from. Each landing's end checks every tile's
// connectors; when all are good the board finishes. While a landing runs no
// new drag starts.
//
// Options of the tray kind: with `occupantStays` a drop on a point that
// another tile covers sends the dragged tile back to where it was picked up
// and leaves the occupant; with `finalPositions` the board is solved when
// every one of those spots has a collider of `puzzleLayerMask` on it, and
// connectors are not asked. The star kind: with `finalIDs` (one per point)
// the board is solved when the tile found on each point (within 0.03) has
// that point's id; a point without a tile counts as right. A skip hides `normalObj`, shows `skipObj` and finishes;
// after the finish input is ignored.
//
// Blocks: "press" while a tile is held, "returnPiece" while one lands. When
// the controller is disabled mid-landing the landing tiles are put on their
// points and both blocks are lifted, so the back button is never left held;
// the connector check they owed runs in the board's next update.
//
// `allPoints` and `finalPositions` lie in the board's own space, as its tiles
// do: a close-up that opens higher (above a banner) carries them along.
//
// Boards whose connectors can never all meet, or whose easing id is not a
// curve, are reported with the room object when the board wakes.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/drag/HeldPiece.h"
#include "game/puzzles/nearestpoint/NearestPointTile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class NearestPointBoard : public OnceFinishedController {
public:
    NearestPointBoard() { actualMiniGameID = "NearestPointBoard"; }

    int easeType = 0; // one of the 32 standard curves; 0 quadratic ease-in, 21 linear
    std::vector<engine::Handle<NearestPointTile>> allPieces;
    uint32_t puzzleLayerMask = 0xffffffffu;
    std::vector<engine::Vec3> allPoints;
    std::vector<engine::Vec3> finalPositions; // spots to cover; empty: the connectors decide
    std::vector<int> finalIDs;                // by point, the ID of the tile it wants; empty: not asked
    bool occupantStays = false;
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;
    float landingSeconds = 0.15f;
    int heldOrder = 140;
    int restOrder = 122;
    std::string pressReaction = "piecePress";
    std::string releaseReaction = "pieceRelease";

    void awake() override;
    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    // The point of `allPoints` nearest to `at`, in the world; `fallback` when there are none.
    engine::Vec3 NearestPoint(engine::Vec3 at, engine::Vec3 fallback) const;
    void CheckFinish();
    bool landing() const { return tempCor_.isRunning(); }
    // Why the tiles can never all be good, or empty.
    std::string Unsolvable() const override;

private:
    struct Landing {
        engine::Handle<NearestPointTile> tile;
        engine::Vec3 end;
        engine::RoutineHandle routine;
    };

    engine::RoutineHandle startLanding(NearestPointTile& tile, engine::Vec3 end);
    engine::Routine returnPiece(engine::Handle<NearestPointTile> tile, engine::Vec3 end);
    void endLanding(NearestPointTile& tile, engine::Vec3 end);
    void placeTile(NearestPointTile& tile, engine::Vec3 end);
    // Where authored point `p` (in the board's space) lies in the world.
    engine::Vec3 worldPoint(engine::Vec3 p) const;
    bool SpotsCovered() const;
    bool IdsInPlace() const;
    std::string IdsUnsolvable() const;

    HeldPiece<NearestPointTile> held_;
    engine::RoutineHandle tempCor_;
    std::vector<Landing> landings_;
    bool recheck_ = false;
};

} // namespace game
