/*
 * Turns taps into moves of one selected piece along the joined nodes. The piece's node id changes
 * as soon as a move is accepted, and the coroutine only brings the picture after it; occupancy,
 * the finish check and the clean-up on closing all rely on that order. Unsolvable builds its graph
 * from the same position lists that Pressed consults, so the solver searches the moves a player
 * can make. Node positions are in the controller's space, while pieces are moved in world space.
 */
#include "game/puzzles/roomJ/Room_J4_LaserController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr const char* kMoveBlock = "movingPiece";
constexpr float kSamePoint = 1e-3f;
const engine::Vec3 kRest{1, 1, 1};

// Depth is ignored, and points less than 0.001 apart count as one, so listed positions need not
// match a node bit for bit.
bool samePoint(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y) < kSamePoint; }
} // namespace

void Room_J4_LaserController::awake() {
    easeType = puzzle::checkedEase(easeType, actualMiniGameID, gameObject());
    OnceFinishedController::awake();
}

void Room_J4_LaserController::update() {
    // A move cut short by closing is judged here, on the next update, because its coroutine may
    // not reach its own CheckFinish.
    if (recheck_) {
        recheck_ = false;
        CheckFinish();
    }
    OnceFinishedController::update();
}

int Room_J4_LaserController::NodeAt(engine::Vec3 position) const {
    for (size_t n = 0; n < allPositions.size(); ++n)
        if (samePoint(allPositions[n].laserPos, position)) return static_cast<int>(n);
    return -1;
}

std::vector<std::vector<int>> Room_J4_LaserController::Joined() const {
    std::vector<std::vector<int>> joined(allPositions.size());
    // Joins are one-way: node 1 listing node 2 does not let a piece go back unless node 2 lists
    // node 1. Positions that match no node are dropped.
    for (size_t n = 0; n < allPositions.size(); ++n)
        for (const engine::Vec3& p : allPositions[n].connectedPositions)
            if (const int to = NodeAt(p); to >= 0) joined[n].push_back(to);
    return joined;
}

std::string Room_J4_LaserController::Unsolvable() const {
    if (allPieces.empty()) return "it has no pieces";
    for (size_t n = 0; n < allPositions.size(); ++n)
        for (const engine::Vec3& p : allPositions[n].connectedPositions)
            if (NodeAt(p) < 0)
                return "node " + std::to_string(n) + " is joined to (" + std::to_string(p.x) + ", " +
                       std::to_string(p.y) + "), which is no node";
    // The solver's board holds one number per node: 0 empty, 1 a blue piece, 2 another piece. A
    // blue piece on node 1 and another on node 3 of a five-node graph give 0, 1, 0, 2, 0. Each
    // node id is range-checked before it is used as an index, and a non-zero cell reveals a second
    // piece on the node.
    laser_graph::Board board(allPositions.size(), 0);
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const Room_J4_LaserPiece* piece = allPieces[k].get();
        if (!piece) return "piece " + std::to_string(k) + " is missing";
        const int node = piece->currentPosID;
        if (node < 0 || static_cast<size_t>(node) >= board.size())
            return "piece " + piece->gameObject()->name() + " stands on node " + std::to_string(node) + " of " +
                   std::to_string(board.size());
        if (board[static_cast<size_t>(node)] != 0) return "two pieces stand on node " + std::to_string(node);
        board[static_cast<size_t>(node)] = piece->blue ? 1 : 2;
    }
    bool solvable = false;
    laser_graph::solve(board, Joined(), kBlueNodes, kOtherNodes, &solvable);
    return solvable ? std::string() : "no moves bring the pieces onto their nodes";
}

bool Room_J4_LaserController::Occupied(int node) const {
    return std::any_of(allPieces.begin(), allPieces.end(),
                       [&](const auto& h) { return h.get() && h->currentPosID == node; });
}

void Room_J4_LaserController::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || moving()) return;
    engine::GameObject* o = hit.gameObject();
    if (!o) return;
    if (Room_J4_LaserPiece* piece = o->getComponent<Room_J4_LaserPiece>()) {
        Select(*piece);
        return;
    }
    Room_J4_LaserPiece* piece = selected_.get();
    if (!piece || piece->currentPosID < 0 || static_cast<size_t>(piece->currentPosID) >= allPositions.size()) return;
    const LaserPosition& from = allPositions[static_cast<size_t>(piece->currentPosID)];
    // the nodes lie in the controller's space: a close-up opened above a banner carries them along
    const engine::Vec3 w = transform().inverseTransformPoint(puzzle::screenToWorld(screenPos));
    for (size_t n = 0; n < allPositions.size(); ++n) {
        const engine::Vec3 at = allPositions[n].laserPos;
        if (std::hypot(at.x - w.x, at.y - w.y) >= kTapReach) continue;
        const bool joined = std::any_of(from.connectedPositions.begin(), from.connectedPositions.end(),
                                        [&](const engine::Vec3& p) { return samePoint(p, at); });
        if (!joined) continue;
        // An occupied node ends the search, so the tap does not fall through to a later joined
        // node that is also within reach.
        if (Occupied(static_cast<int>(n))) return;
        // The node is claimed before the animation starts, so from here on Occupied treats the old
        // node as free and the new one as taken.
        piece->currentPosID = static_cast<int>(n);
        puzzle::fire("pieceMove");
        movingPiece_ = piece;
        moveTarget_ = transform().transformPoint(at);
        tempCor_ = startRoutine(movePiece(selected_, moveTarget_));
        return;
    }
}

void Room_J4_LaserController::Select(Room_J4_LaserPiece& piece) {
    // The old pulse must stop before the scale is reset, or it could overwrite the rest scale.
    // Tapping the selected piece again restarts its pulse from scale 1.
    if (pulseCor_.isRunning()) stopRoutine(pulseCor_);
    if (Room_J4_LaserPiece* before = selected_.get()) before->transform().setLocalScale(kRest);
    puzzle::fire("pieceSelect");
    selected_ = &piece;
    pulseCor_ = startRoutine(pulseScale(selected_));
}

engine::Routine Room_J4_LaserController::movePiece(engine::Handle<Room_J4_LaserPiece> piece, engine::Vec3 target) {
    BlockAnimation(kMoveBlock);
    const engine::Vec3 from = piece->transform().position();
    const engine::Vec3 to{target.x, target.y, from.z};
    const auto curve = static_cast<engine::Ease>(easeType);
    // The loop rarely lands exactly on the end time, so the target is set once more after it. With
    // 0.04 s frames it runs at 0, 0.04, 0.08 and 0.12 s, the last at 0.8 of the time. If the piece
    // disappears the loop breaks instead of returning, so the block is still released.
    for (float elapsed = 0; elapsed <= kMoveSeconds; elapsed += engine::Time::deltaTime()) {
        if (!piece) break;
        piece->transform().setPosition(from + (to - from) * engine::Easing::evaluateClamped(curve, elapsed / kMoveSeconds));
        co_await engine::NextFrame{};
    }
    if (piece) piece->transform().setPosition(to);
    movingPiece_ = nullptr;
    UnblockAnimation(kMoveBlock);
    CheckFinish();
}

engine::Routine Room_J4_LaserController::pulseScale(engine::Handle<Room_J4_LaserPiece> piece) {
    const engine::Vec3 s = kRest, e{kPulseScale, kPulseScale, kPulseScale};
    const auto curve = static_cast<engine::Ease>(easeType);
    while (piece) {
        // One leg grows the piece and the next shrinks it. Each leg starts at the scale the
        // previous one ended on, so there is no jump, and each waits at least one frame, so the
        // endless outer loop cannot stall the game.
        for (const auto& [a, b] : {std::pair{s, e}, std::pair{e, s}}) {
            for (float elapsed = 0; elapsed < kPulseSeconds; elapsed += engine::Time::deltaTime()) {
                if (!piece) co_return;
                piece->transform().setLocalScale(a + (b - a) * engine::Easing::evaluateClamped(curve, elapsed / kPulseSeconds));
                co_await engine::NextFrame{};
            }
            if (!piece) co_return;
            piece->transform().setLocalScale(b);
        }
    }
}

void Room_J4_LaserController::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // The piece already carries its new node id, so it is put on the target to make the picture
    // agree. Only x and y are set; its depth stays.
    if (Room_J4_LaserPiece* piece = movingPiece_.get()) {
        const engine::Vec3 z = piece->transform().position();
        piece->transform().setPosition({moveTarget_.x, moveTarget_.y, z.z});
        recheck_ = true;
    }
    movingPiece_ = nullptr;
    if (Room_J4_LaserPiece* piece = selected_.get()) piece->transform().setLocalScale(kRest);
    selected_ = nullptr;
    UnblockAnimation(kMoveBlock);
}

void Room_J4_LaserController::CheckFinish() {
    if (solved()) return;
    // Only membership in the colour's node list counts, so pieces of one colour may fill their
    // nodes in any arrangement.
    auto onNode = [](const Room_J4_LaserPiece& p) {
        const std::vector<int>& nodes = p.blue ? kBlueNodes : kOtherNodes;
        return std::find(nodes.begin(), nodes.end(), p.currentPosID) != nodes.end();
    };
    if (puzzle::every(allPieces, onNode)) Finish();
}

void Room_J4_LaserController::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
