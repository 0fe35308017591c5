#pragma once
// The laser pieces of Room J4, moved on a small graph: `allPositions` are
// its nodes (numbered by their index), each listing the positions of the
// nodes a piece on it may move to. A tap on a piece selects it ("pieceSelect";
// it pulses between scale 1 and 1.15, 0.35 s each way, and a piece selected
// before goes back to scale 1); with a piece selected, a tap within 0.9 of
// a node joined to the piece's node (the first such node in order) moves it
// there in 0.15 s on the `easeType` curve ("pieceMove", block "movingPiece")
// unless a piece stands there. Presses that hit no collider, and presses
// while a piece moves, are ignored. After each move the board is solved
// when every blue piece stands on node 0, 2 or 4 and every other piece on
// 3, 5 or 7. A skip finishes and moves nothing. Shutting the close-up ends
// a move on its node and drops the selection. Pieces on no node, two
// pieces on one node, lines to no node, and boards no moves can solve are
// reported at wake.

#include "engine/core/Routine.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/roomJ/LaserGraph.h"
#include "game/puzzles/roomJ/Room_J4_LaserPiece.h"

#include <string>
#include <vector>

namespace game {

struct LaserPosition {
    engine::Vec3 laserPos{};
    std::vector<engine::Vec3> connectedPositions;
};

class Room_J4_LaserController : public OnceFinishedController {
public:
    Room_J4_LaserController() { actualMiniGameID = "Room_J4_LaserController"; }

    static constexpr float kTapReach = 0.9f;
    static constexpr float kMoveSeconds = 0.15f;
    static constexpr float kPulseSeconds = 0.35f;
    static constexpr float kPulseScale = 1.15f;
    static inline const std::vector<int> kBlueNodes{0, 2, 4};
    static inline const std::vector<int> kOtherNodes{3, 5, 7};

    int easeType = 0;
    std::vector<LaserPosition> allPositions;
    std::vector<engine::Handle<Room_J4_LaserPiece>> allPieces;

    void awake() override;
    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    bool moving() const { return tempCor_.isRunning(); }
    Room_J4_LaserPiece* selected() const { return selected_.get(); }
    // The nodes a piece on each node may move to, from the listed positions.
    std::vector<std::vector<int>> Joined() const;
    std::string Unsolvable() const override;

private:
    engine::Routine movePiece(engine::Handle<Room_J4_LaserPiece> piece, engine::Vec3 target);
    engine::Routine pulseScale(engine::Handle<Room_J4_LaserPiece> piece);
    int NodeAt(engine::Vec3 position) const;
    bool Occupied(int node) const;
    void Select(Room_J4_LaserPiece& piece);

    engine::Handle<Room_J4_LaserPiece> selected_;
    engine::Handle<Room_J4_LaserPiece> movingPiece_;
    engine::Vec3 moveTarget_{};
    engine::RoutineHandle tempCor_, pulseCor_;
    bool recheck_ = false;
};

} // namespace game
