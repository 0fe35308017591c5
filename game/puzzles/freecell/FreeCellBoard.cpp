/*
 * Slides a tapped tile into the free cell beside it and finishes once all tiles are in place. A
 * press remembers the tile; a click's release checks that it may move and starts Slide, which
 * moves the tile and the free cell's object along the same line in opposite directions. Cell ids
 * trade at the start of a slide, and EndSlide sets the exact end positions. Unsolvable checks the
 * data and uses parity to find arrangements that no slides can solve.
 */
#include "game/puzzles/freecell/FreeCellBoard.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/analytics/EventLoggingController.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace game {

namespace {
constexpr const char* kSlideBlock = "movePiece";
constexpr const char* kClickReaction = "pieceClick";
constexpr const char* kReleaseReaction = "pieceRelease";

engine::Vec3 lerp(engine::Vec3 a, engine::Vec3 b, float f) { return a + (b - a) * f; }
} // namespace

void FreeCellBoard::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    // A press on nothing forgets the last tile, so that a tap on empty space
    // does not slide the tile pressed before it.
    engine::GameObject* o = hit.gameObject();
    tempPlocica_ = o ? o->getComponent<FreeCellTile>() : nullptr;
}

void FreeCellBoard::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    FreeCellTile* tile = tempPlocica_.get();
    // A drag is no click and moves nothing. movingPiece_ keeps a second slide from starting, as
    // both would write the same from-positions.
    if (solved() || !tile || !isClick || movingPiece_ || !freeTile.get() || !NextToFreeCell(*tile)) return;
    sliding_ = tile;
    startRoutine(Slide(), "Slide");
    puzzle::fire(kReleaseReaction);
}

// A tile counts as adjacent when its collider comes within kProbeRadius of one of the trigger
// points; cell ids play no part.
bool FreeCellBoard::NextToFreeCell(const FreeCellTile& tile) const {
    for (const engine::Handle<engine::GameObject>& point : triggerPoints) {
        const engine::GameObject* p = point.get();
        if (!p) continue;
        const engine::Vec3 at = p->transform().position();
        for (engine::Collider2D* c :
             engine::Physics2D::overlapCircleAll({at.x, at.y}, kProbeRadius, static_cast<uint32_t>(puzzleLayer)))
            if (c->gameObject() == tile.gameObject()) return true;
    }
    return false;
}

engine::Routine FreeCellBoard::Slide() {
    FreeCellTile* tile = sliding_.get();
    BlockAnimation(kSlideBlock);
    movingPiece_ = true;
    puzzle::fire(kClickReaction);
    // The ids trade before anything moves, so a slide cut short needs only its positions set for
    // the two to agree.
    std::swap(tile->currentPosID, freeTileID);
    tileFrom_ = tile->transform().position();
    freeFrom_ = freeTile->transform().position();
    // The loop may stop short of the end: with a time of 0.2 and frames of 0.03 the last pass is
    // at 0.18, or f = 0.9. EndSlide covers the rest. A time of 0 goes straight to f = 1.
    for (float elapsed = 0; elapsed <= time; elapsed += engine::Time::deltaTime()) {
        FreeCellTile* t = sliding_.get();
        engine::GameObject* free = freeTile.get();
        // If either object is gone the loop ends, and EndSlide places the one that is left.
        if (!t || !free) break;
        const float f = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
        t->transform().setPosition(lerp(tileFrom_, freeFrom_, f));
        free->transform().setPosition(lerp(freeFrom_, tileFrom_, f));
        co_await engine::NextFrame{};
    }
    EndSlide();
    // Tested after EndSlide has cleared movingPiece_ but before the block is lifted, so a finish
    // happens with the block still held.
    CheckFinish();
    UnblockAnimation(kSlideBlock);
}

// Shared by the end of Slide and by a close during it. The from-positions are used crosswise, as
// each object ends where the other began.
void FreeCellBoard::EndSlide() {
    if (FreeCellTile* t = sliding_.get()) t->transform().setPosition(freeFrom_);
    if (engine::GameObject* free = freeTile.get()) free->transform().setPosition(tileFrom_);
    sliding_ = nullptr;
    movingPiece_ = false;
}

void FreeCellBoard::OnControllerDisabled() {
    if (movingPiece_) {
        EndSlide();
        UnblockAnimation(kSlideBlock);
    }
    OnceFinishedController::OnControllerDisabled();
}

void FreeCellBoard::start() {
    OnceFinishedController::start();
    // Set before the log call, which passes it on.
    actualMiniGameID = kAnalyticsId;
    if (EventLoggingController* analytics = EventLoggingController::instance.get()) analytics->LogMiniGameState(actualMiniGameID, "started");
}

void FreeCellBoard::CheckFinish() {
    for (const engine::Handle<FreeCellTile>& h : allPieces) {
        const FreeCellTile* tile = h.get();
        if (!tile || !tile->isOnPlace()) return;
    }
    Finish();
    if (EventLoggingController* analytics = EventLoggingController::instance.get()) analytics->LogMiniGameState(actualMiniGameID, "completed");
}

void FreeCellBoard::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    // On a board that has already finished, neither the reaction nor the change of picture happens
    // again.
    if (finished()) return;
    puzzle::fire(kClickReaction);
    SkipToSolvedPicture(normalPuzzle.get(), skipPuzzle.get());
}

// Checks the data first and the parity last. An empty result means that no reason was found, not
// that a way to solve the board was.
std::string FreeCellBoard::Unsolvable() const {
    if (triggerPoints.empty()) return "no trigger points mark the cells next to the free cell";
    const engine::GameObject* free = freeTile.get();
    if (!free) return "no free cell";
    // Each cell's id with its position; the tiles' own cells.
    std::map<int, engine::Vec3> cells{{freeTileID, free->transform().position()}};
    std::set<int> finals;
    std::map<int, int> target; // cell now -> cell wanted, for the tiles and the free cell
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const FreeCellTile* tile = allPieces[k].get();
        if (!tile) return "tile " + std::to_string(k) + " is missing";
        // The free cell's id is in the map from the start, so a tile that claims it is caught here
        // too.
        if (!cells.emplace(tile->currentPosID, tile->transform().position()).second)
            return "cell " + std::to_string(tile->currentPosID) + " holds two tiles";
        if (!finals.insert(tile->finalID).second) return "two tiles want cell " + std::to_string(tile->finalID);
        target[tile->currentPosID] = tile->finalID;
    }
    int freeEnd = freeTileID;
    // The free cell must end on the one cell that no tile wants. If a tile wants a cell off the
    // board more than one is left over, but the next check returns then.
    for (const auto& [id, at] : cells)
        if (!finals.count(id)) freeEnd = id;
    for (int id : finals)
        if (!cells.count(id)) return "a tile wants cell " + std::to_string(id) + ", which is not on the board";
    // Closes the map into a permutation, so that the walk below comes back to where it started.
    target[freeTileID] = freeEnd;

    // On a grid of cells every slide moves the free cell one step and swaps
    // two cells: the arrangement's parity must match the free cell's way home.
    int transpositions = 0;
    std::set<int> seen;
    // A cycle of n cells takes n - 1 swaps to undo. Three tiles that each want the next one's cell
    // add 2, and a cell that is already right adds 0.
    for (const auto& [start, unused] : target) {
        if (seen.count(start)) continue;
        int length = 0;
        for (int c = start; !seen.count(c); c = target[c]) {
            seen.insert(c);
            ++length;
        }
        transpositions += length - 1;
    }
    // The smallest gap between cells along each axis is taken as the grid's step; gaps up to 0.001
    // count as the same column or row.
    float stepX = 0, stepY = 0;
    for (const auto& [a, pa] : cells)
        for (const auto& [b, pb] : cells) {
            const float dx = std::fabs(pa.x - pb.x), dy = std::fabs(pa.y - pb.y);
            if (dx > 1e-3f && (stepX == 0 || dx < stepX)) stepX = dx;
            if (dy > 1e-3f && (stepY == 0 || dy < stepY)) stepY = dy;
        }
    const engine::Vec3 from = cells[freeTileID], to = cells[freeEnd];
    // With a step of 1.5 both ways, a way home of 3 across and 1.5 up is 2 + 1 = 3 steps.
    const float steps = (stepX > 0 ? std::fabs(to.x - from.x) / stepX : 0) + (stepY > 0 ? std::fabs(to.y - from.y) / stepY : 0);
    if (std::fabs(steps - std::round(steps)) > 1e-2f) return {}; // not a grid: no parity to test
    // Each slide changes both numbers by an odd amount, so their sum stays even or odd for good,
    // and on a solved board it is 0. One step home with 2 swaps makes 3, which no slides can bring
    // to 0.
    if ((static_cast<long>(std::lround(steps)) + transpositions) % 2 != 0)
        return "the tiles stand in an arrangement that no slides can put right";
    return {};
}

} // namespace game
