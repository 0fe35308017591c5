/*
 * Moves a piece to a world point through a routine that ends in `EndGlide`, which sets the exact
 * position and decides about the collider. `GlideTo` replaces a running glide, and `gliding_`
 * makes a repeated ending harmless.
 */
#include "game/puzzles/drag/GlidingPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void GlidingPiece::SetMySpriteRendererOrder(int order) {
    if (engine::SpriteRenderer* own = gameObject()->getComponent<engine::SpriteRenderer>()) own->sortingOrder = order;
}

int GlidingPiece::sortingOrder() const {
    const engine::SpriteRenderer* own = gameObject()->getComponent<engine::SpriteRenderer>();
    return own ? own->sortingOrder : 0;
}

void GlidingPiece::SetColliderEnabled(bool on) {
    if (engine::Collider2D* collider = gameObject()->getComponent<engine::Collider2D>()) collider->setEnabled(on);
}

void GlidingPiece::GlideTo(engine::Vec3 to, float seconds, GlideMode mode) {
    if (gliding_) stopRoutine(glide_);
    from_ = transform().position();
    to_ = to;
    // Set before the immediate ending below, because `EndGlide` does nothing while this is false.
    gliding_ = true;
    SetColliderEnabled(false);
    if (seconds <= 0 || !gameObject()->activeInHierarchy()) {
        EndGlide();
        return;
    }
    glide_ = startRoutine(Glide(seconds, mode), "MoveToPos");
}

engine::Routine GlidingPiece::Glide(float seconds, GlideMode mode) {
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::deltaTime()) {
        // For a 0.5 second glide, 0.1 seconds in gives a share of 0.2: a fifth of the way when
        // linear, but a step of up to 0.2 units this frame when accelerating.
        const float share = elapsed / seconds;
        transform().setPosition(mode == GlideMode::Accelerating ? puzzle::moveTowards(transform().position(), to_, share)
                                                                : puzzle::lerpClamped(from_, to_, share));
        co_await engine::NextFrame{};
    }
    EndGlide();
}

void GlidingPiece::EndGlide() {
    if (!gliding_) return;
    gliding_ = false;
    transform().setPosition(to_);
    SetColliderEnabled(!StaysOff());
}

} // namespace game
