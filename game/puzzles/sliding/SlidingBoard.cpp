/*
 * Turns drags into single steps of the pressed piece and compares cells with pieces at a release.
 * Holding picks a direction, MovePiece asks the piece for an offset and applies it, and Released
 * has the cells look again before GameCompleted reads what they found. The board keeps no table of
 * which piece is where: the cells find that out by physics queries, so the pieces' positions are
 * the real state.
 */
#include "game/puzzles/sliding/SlidingBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <map>

namespace game {

void SlidingBoard::awake() {
    OnceFinishedController::awake();
    for (const engine::Handle<SlidingPiece>& piece : allPieces) {
        const SlidingPiece* p = piece.get();
        const engine::Collider2D* c = p ? p->gameObject()->getComponent<engine::Collider2D>() : nullptr;
        if (c && !c->enabled()) {
            engine::Log::warning(actualMiniGameID, puzzle::objectPath(gameObject()) + ": " + p->gameObject()->name() +
                                                       " cannot be moved until the scene calls TurnOnMG");
            // The warning concerns the whole board, so the first piece with its collider off is
            // enough.
            break;
        }
    }
}

void SlidingBoard::start() {
    // An orthographic camera shows twice its size in world units over the screen height. With a
    // height of 1080 and a size of 5, 0.7 units become 0.7 * 1080 / 10 = 75.6 pixels. Without such
    // a camera dragRange keeps its set value.
    if (const engine::Camera* camera = engine::Camera::main(); camera && camera->orthographicSize > 0)
        dragRange = targetDragWorldDistance * static_cast<float>(engine::Screen::height()) /
                    (2.0f * camera->orthographicSize);
    CheckTriggers();
}

std::string SlidingBoard::Unsolvable() const {
    // Counted by index, because several pieces may share one.
    std::map<int, int> wanted, held;
    for (size_t k = 0; k < allTriggers.size(); ++k) {
        const SlidingCell* cell = allTriggers[k].get();
        if (!cell) return "cell " + std::to_string(k) + " is missing";
        if (cell->slotIndex != -1) ++wanted[cell->slotIndex];
    }
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const SlidingPiece* piece = allPieces[k].get();
        if (!piece) return "piece " + std::to_string(k) + " is missing";
        if (piece->stepSize <= 0) return "piece " + piece->gameObject()->name() + " has step " + std::to_string(piece->stepSize);
        ++held[piece->pieceIndex];
    }
    // Two cells wanting index 3 with one such piece are reported, while surplus pieces are
    // accepted. An index no piece has reads as 0, since the map creates the missing entry.
    for (auto [index, cells] : wanted)
        if (held[index] < cells)
            return std::to_string(cells) + " cells want piece " + std::to_string(index) + " but the board has " +
                   std::to_string(held[index]);
    return {};
}

void SlidingBoard::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* target = hit.gameObject();
    SlidingPiece* piece = target ? target->getComponent<SlidingPiece>() : nullptr;
    tempSlidingPiece_ = piece;
    if (!piece) return;
    // Uses the same key that Released unblocks.
    BlockAnimation("press");
    startDragPos_ = screenPos;
}

void SlidingBoard::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (solved() || !tempSlidingPiece_) return;
    lastMousePos_ = screenPos;
    const engine::Vec2 d = screenPos - startDragPos_;
    int direction = -1;
    // The order of the tests decides a diagonal drag: (90, 40) with a range of 30 gives 3, up,
    // although it is mostly sideways.
    if (d.y > dragRange) direction = 3;
    else if (d.y < -dragRange) direction = 1;
    else if (d.x < -dragRange) direction = 2;
    else if (d.x > dragRange) direction = 0;
    if (direction < 0) return;
    MovePiece(direction);
    // The start moves here even when the step was refused, so another full dragRange is needed
    // before the next try. A jump of several ranges in one call still makes one step.
    startDragPos_ = screenPos;
}

void SlidingBoard::MovePiece(int direction) {
    SlidingPiece* piece = tempSlidingPiece_.get();
    if (!piece) return;
    const ZoomZoneController* zoom = ZoomZoneController::instance.get();
    // On 4:3 screens only the probe is shortened; the offset returned keeps the full stepSize and
    // is added to the local position below. Without a zoom controller the scale is 1.
    const engine::Vec3 offset = piece->StepOffset(direction, zoom && zoom->isFourThree() ? 0.75f : 1.0f);
    // A refused step comes back as zero; nothing is fired and the close-up is not held open for
    // it.
    if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < 1e-10f) return;
    startDragPos_ = lastMousePos_;
    puzzle::fire(slideReaction);
    if (ZoomZoneController* z = ZoomZoneController::instance.get()) z->DisableCloseZoomZoneForDuration(closeBlockSeconds);
    piece->transform().setLocalPosition(piece->transform().localPosition() + offset);
}

void SlidingBoard::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    if (tempSlidingPiece_) {
        UnblockAnimation("press");
        tempSlidingPiece_ = nullptr;
    }
    // The cells must look again before GameCompleted, which reads their stored results; otherwise
    // it would judge the board as it was at the last query.
    CheckTriggers();
    if (!GameCompleted()) return;
    if (engine::GameObject* feedback = positiveFeedback.get()) feedback->setActive(true);
    Finish();
}

void SlidingBoard::CheckTriggers() {
    for (const engine::Handle<SlidingCell>& cell : allTriggers)
        if (SlidingCell* c = cell.get()) c->SomethingOver();
}

bool SlidingBoard::GameCompleted() const {
    for (const engine::Handle<SlidingCell>& cell : allTriggers) {
        const SlidingCell* c = cell.get();
        // A missing cell keeps the board unsolved. Cells with -1 are passed over whatever lies on
        // them, and an empty list counts as complete.
        if (!c || (c->slotIndex != -1 && !c->correct())) return false;
    }
    return true;
}

void SlidingBoard::TurnOnMG() {
    for (const engine::Handle<SlidingPiece>& piece : allPieces)
        if (SlidingPiece* p = piece.get())
            if (engine::Collider2D* c = p->gameObject()->getComponent<engine::Collider2D>()) c->setEnabled(true);
}

// The pieces are not moved here; the solved state is shown by swapping the two objects.
void SlidingBoard::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

} // namespace game
