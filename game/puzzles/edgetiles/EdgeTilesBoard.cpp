/*
 * Runs the board's drags: a press grabs a tile, holding moves it inside a box, and the release
 * hands one or two glides to StartMove. WaitForMoves waits for the glides and calls EndMove, which
 * settles the tiles, lifts the block and has the board tested. While moving_ is set, press, hold
 * and release do nothing beyond their base calls. No record is kept of which tile is in which
 * cell; play finds it by probing for colliders at a position. Arrangement works apart from that,
 * on indices alone, to tell whether the tiles can match at all.
 */
#include "game/puzzles/edgetiles/EdgeTilesBoard.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <array>
#include <functional>

namespace game {

namespace {
constexpr int kRestOrder = 80;
constexpr int kSwappedOrder = 81;
constexpr int kHeldOrder = 82;
constexpr float kMoveSeconds = 0.15f;
constexpr float kProbeRadius = 0.1f;
const engine::Vec2 kDragHalf{4.0f, 5.0f};
constexpr const char* kSwapBlock = "swapPieces";
constexpr const char* kMoveBlock = "pieceToEmptyPosOrReturn";

// Up, down, left and right, in that order.
constexpr std::array<engine::Vec3, 4> kSides{{{0, EdgeTilesBoard::kCellSpacing, 0},
                                              {0, -EdgeTilesBoard::kCellSpacing, 0},
                                              {-EdgeTilesBoard::kCellSpacing, 0, 0},
                                              {EdgeTilesBoard::kCellSpacing, 0, 0}}};
constexpr long kSearchLimit = 200000; // nodes of the arrangement search; beyond it the search gives up
} // namespace

engine::GameObject* EdgeTilesBoard::getClosestPiece(engine::Vec3 at) const {
    engine::GameObject* best = nullptr;
    float bestDistance = 0;
    for (const auto& h : allPoints) {
        engine::GameObject* cell = h.get();
        if (!cell) continue;
        const float d = (cell->transform().position() - at).length();
        // The first cell must be taken unasked: no distance is below the starting 0.
        if (!best || d < bestDistance) {
            best = cell;
            bestDistance = d;
        }
    }
    return best;
}

// Colliders without an EdgeTile are passed over, so other objects on the mask do not hide a tile.
EdgeTile* EdgeTilesBoard::TileAt(engine::Vec3 at, const EdgeTile* except) const {
    // A puzzleMask of -1, its default, turns into a mask with all 32 bits set.
    for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll({at.x, at.y}, kProbeRadius,
                                                                     static_cast<uint32_t>(puzzleMask))) {
        EdgeTile* tile = c->gameObject()->getComponent<EdgeTile>();
        if (tile && tile != except) return tile;
    }
    return nullptr;
}

void EdgeTilesBoard::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || moving_) return;
    if (held_.grab(hit, screenPos, kHeldOrder)) puzzle::fire("piecePress");
}

void EdgeTilesBoard::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    EdgeTile* tile = held_.get();
    if (solved() || moving_ || !tile) return;
    const engine::Vec3 centre = transform().position();
    // A half width of 6 gives the full box; 4.5 gives 0.75, so the tile keeps within 3 across and
    // 3.75 up or down.
    const float share = PieceDrag::halfSize().x / 6.0f; // three quarters on 4:3 screens
    held_.follow(screenPos, centre);
    engine::Vec3 at = tile->transform().position();
    at.x = std::clamp(at.x, centre.x - kDragHalf.x * share, centre.x + kDragHalf.x * share);
    at.y = std::clamp(at.y, centre.y - kDragHalf.y * share, centre.y + kDragHalf.y * share);
    tile->transform().setPosition(at);
}

void EdgeTilesBoard::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (moving_) return;
    EdgeTile* tile = held_.letGo();
    if (!tile) return;
    // Read after letGo, here and in OnControllerDisabled, so HeldPiece has to keep the start
    // position past the release.
    const engine::Vec3 start = held_.startPosition();
    engine::GameObject* cell = getClosestPiece(tile->transform().position());
    if (!cell) {
        StartMove({{tile, start}}, kMoveBlock);
        return;
    }
    const engine::Vec3 there = cell->transform().position();
    // The dragged tile is left out because it may lie on its own cell; found there, it would be
    // swapped with itself instead of gliding home.
    if (EdgeTile* other = TileAt(there, tile)) {
        other->SetSRIndex(kSwappedOrder);
        // The dragged tile aims at the other tile's position, not the cell's, so the two trade
        // places exactly.
        StartMove({{tile, other->transform().position()}, {other, start}}, kSwapBlock);
    } else {
        StartMove({{tile, there}}, kMoveBlock);
    }
}

// Swaps, moves into a free cell and returns all pass through here. The moves and the block's name
// are kept in members because the routine and EndMove need them after this call has returned.
void EdgeTilesBoard::StartMove(std::vector<Move> moves, const char* block) {
    moves_ = std::move(moves);
    moving_ = true;
    block_ = block;
    BlockAnimation(block_);
    for (const Move& m : moves_)
        if (EdgeTile* t = m.tile.get()) t->GlideTo(m.to, kMoveSeconds);
    // Started after the glides, since the wait ends as soon as it finds no tile gliding.
    tempCor_ = startRoutine(WaitForMoves(), block_);
}

engine::Routine EdgeTilesBoard::WaitForMoves() {
    // A tile whose handle has become null counts as arrived, so it cannot hold up the wait.
    co_await engine::WaitWhile{[this] {
        return std::any_of(moves_.begin(), moves_.end(), [](const Move& m) { return m.tile && m.tile->gliding(); });
    }};
    EndMove();
}

// Reached when the glides have run out, or from OnControllerDisabled when the close-up shuts
// during them.
void EdgeTilesBoard::EndMove() {
    for (const Move& m : moves_)
        if (EdgeTile* t = m.tile.get()) {
            t->EndGlide();
            t->SetSRIndex(kRestOrder);
        }
    moves_.clear();
    moving_ = false;
    UnblockAnimation(block_);
    // a move into the free cell is tested too, so a board it completes finishes
    if (gameObject()->activeInHierarchy()) CheckFinish();
    else testPending_ = true;
}

void EdgeTilesBoard::update() {
    OnceFinishedController::update();
    if (!testPending_) return;
    // Cleared before the test, so one postponed move leads to one test.
    testPending_ = false;
    CheckFinish();
}

// The probes run in the order of kSides, which has to stay the order of CheckLights' parameters.
// The first tile that is missing or does not match ends the test.
bool EdgeTilesBoard::CheckFinish() {
    for (const auto& h : allPieces) {
        const EdgeTile* tile = h.get();
        if (!tile) return false;
        const engine::Vec3 at = tile->transform().position();
        std::array<const EdgeTile*, 4> n{};
        for (size_t s = 0; s < kSides.size(); ++s) n[s] = TileAt(at + kSides[s], tile);
        if (!tile->CheckLights(n[0], n[1], n[2], n[3])) return false;
    }
    Finish();
    return true;
}

void EdgeTilesBoard::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (EdgeTile* tile = held_.letGo()) {
        tile->transform().setPosition(held_.startPosition());
        tile->SetSRIndex(kRestOrder);
    }
    if (moving_) {
        // Stopped first, so that the waiting routine cannot end the same move a second time.
        stopRoutine(tempCor_);
        EndMove();
    }
}

void EdgeTilesBoard::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

// The plain checks come first because Arrangement also returns an empty list for missing cells or
// tiles, and the reason given would then be the wrong one.
std::string EdgeTilesBoard::Unsolvable() const {
    for (size_t k = 0; k < allPoints.size(); ++k)
        if (!allPoints[k].get()) return "cell " + std::to_string(k) + " is missing";
    for (size_t k = 0; k < allPieces.size(); ++k)
        if (!allPieces[k].get()) return "tile " + std::to_string(k) + " is missing";
    if (allPieces.size() > allPoints.size()) return "it has more tiles than cells";
    bool gaveUp = false;
    // A search that gave up has proved nothing, so it is not reported.
    if (Arrangement(&gaveUp).empty() && !gaveUp) return "no arrangement of the tiles over the cells matches every edge";
    return {};
}

std::vector<int> EdgeTilesBoard::Arrangement(bool* gaveUp) const {
    if (gaveUp) *gaveUp = false;
    std::vector<engine::Vec3> cells;
    for (const auto& h : allPoints)
        if (const engine::GameObject* cell = h.get()) cells.push_back(cell->transform().position());
    std::vector<const EdgeTile*> tiles;
    for (const auto& h : allPieces)
        if (const EdgeTile* tile = h.get()) tiles.push_back(tile);
    // More tiles than cells must not get past here: the unsigned subtraction for empties would
    // wrap round.
    if (cells.size() != allPoints.size() || tiles.size() != allPieces.size() || tiles.size() > cells.size()) return {};
    // by cell, its neighbour cell on each side (-1: none)
    std::vector<std::array<int, 4>> next(cells.size(), {-1, -1, -1, -1});
    // Cell b is on side s of cell a when a step of one spacing from a ends within 0.1 of b. Cells
    // at x 0 and 1.5 in one row give next[0][3] = 1 and next[1][2] = 0.
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = 0; b < cells.size(); ++b)
            for (size_t s = 0; s < kSides.size(); ++s)
                if ((cells[a] + kSides[s] - cells[b]).length() < kProbeRadius) next[a][s] = static_cast<int>(b);
    // Cells in order, each given a free tile or left empty, every placed pair of neighbours matching.
    std::vector<int> at(cells.size(), -1);
    // Needed beside at, where -1 stands both for a cell left empty and for one not reached yet.
    std::vector<bool> placed(cells.size(), false);
    std::vector<bool> used(tiles.size(), false);
    size_t empties = cells.size() - tiles.size();
    long nodes = 0;
    // A neighbour not placed yet counts as none; that edge is tested when the neighbour's own turn
    // comes.
    const auto fits = [&](size_t cell, const EdgeTile& t) {
        std::array<const EdgeTile*, 4> n{};
        for (size_t s = 0; s < 4; ++s) {
            const int other = next[cell][s];
            if (other >= 0 && placed[static_cast<size_t>(other)] && at[static_cast<size_t>(other)] >= 0)
                n[s] = tiles[static_cast<size_t>(at[static_cast<size_t>(other)])];
        }
        return t.CheckLights(n[0], n[1], n[2], n[3]);
    };
    // Fills this cell and those after it by backtracking. On success the choices stay in at, which
    // is the result; on failure each level undoes its own.
    const std::function<bool(size_t)> place = [&](size_t cell) -> bool {
        if (cell == cells.size()) return true;
        // Past the limit each further step fails here too, so the search winds back to the start.
        if (++nodes > kSearchLimit) {
            if (gaveUp) *gaveUp = true;
            return false;
        }
        placed[cell] = true;
        // Only as many cells may stay empty as there are cells beyond the tiles. With 9 cells and
        // 8 tiles one may, so reaching the end means that all 8 tiles are placed.
        if (empties > 0) {
            --empties;
            at[cell] = -1;
            if (place(cell + 1)) return true;
            ++empties;
        }
        for (size_t t = 0; t < tiles.size(); ++t) {
            if (used[t] || !fits(cell, *tiles[t])) continue;
            used[t] = true;
            at[cell] = static_cast<int>(t);
            if (place(cell + 1)) return true;
            used[t] = false;
        }
        placed[cell] = false;
        at[cell] = -1;
        return false;
    };
    return place(0) ? at : std::vector<int>{};
}

} // namespace game
