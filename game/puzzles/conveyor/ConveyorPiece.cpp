/*
 * Keeps a conveyor piece's home flag, place id and glide in step. A glide is described by three
 * members together: `moving_` says that `move_` is running, and `to_` is where it will end. Move
 * sets them, Glide clears the flag after its last blend step, and onDisable uses them to jump to
 * the end of a glide cut short.
 */
#include "game/puzzles/conveyor/ConveyorPiece.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/designs/PuzzleRoutines.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void ConveyorPiece::SetSpriteOrder(int order) {
    if (auto* own = gameObject()->getComponent<engine::SpriteRenderer>()) own->sortingOrder = order;
}

bool ConveyorPiece::IsOnStartPos() {
    const engine::GameObject* entry = startPos.get();
    // The length takes in z as well, so a piece 0.3 off in depth is refused even straight over the
    // entry. A distance of exactly 0.3 is refused too.
    if (!entry || (transform().position() - entry->transform().position()).length() >= proximityThreshold) return false;
    isOnPocetnaPos = false;
    return true;
}

void ConveyorPiece::Move(engine::Vec3 from, engine::Vec3 to) {
    if (moving_) stopRoutine(move_);
    to_ = to;
    transform().setPosition(from);
    if (!gameObject()->activeInHierarchy()) {
        transform().setPosition(to);
        return;
    }
    // Set before the start, so that a glide reaching its end inside startRoutine would still leave
    // the flag false.
    moving_ = true;
    move_ = startRoutine(Glide(from, to, duration), "Move");
}

engine::Routine ConveyorPiece::Glide(engine::Vec3 from, engine::Vec3 to, float seconds) {
    engine::Transform& t = transform();
    co_await puzzle::blendOver(seconds, [&t, from, to](float f) { t.setPosition(puzzle::lerpClamped(from, to, f)); });
    moving_ = false;
}

void ConveyorPiece::onDisable() {
    if (!moving_) return;
    stopRoutine(move_);
    moving_ = false;
    transform().setPosition(to_);
}

void ConveyorPiece::ResetPos() {
    // Starting from the present position lets a piece caught in mid-glide turn for home without a
    // jump. With no home object the piece stays put, but its state is still reset below.
    if (const engine::GameObject* home = pocetnaPos.get()) Move(transform().position(), home->transform().position());
    currentId = -1;
    isOnPocetnaPos = true;
}

} // namespace game
