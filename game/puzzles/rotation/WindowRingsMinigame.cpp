/*
 * Passes the finger's press, hold and release to one grabbed ring and decides when the puzzle is
 * finished. There are two ways to finish: a ring that snaps raises its event, which leads to
 * CheckFinish, or, with an upright tolerance, Released tests the rings together through Upright.
 * The grabbed ring is shared by the three input methods, and once the puzzle is solved they leave
 * the rings alone.
 */
#include "game/puzzles/rotation/WindowRingsMinigame.h"

#include "game/level/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

void WindowRingsMinigame::awake() {
    OnceFinishedController::awake();
    for (const engine::Handle<WindowRing>& ring : krugovi)
        if (WindowRing* r = ring.get()) r->checkFinishEvent.add(this, &WindowRingsMinigame::CheckFinish);
}

void WindowRingsMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    // A press beside the rings clears the choice, so the holds that follow turn nothing, even in
    // free turning, where a release keeps the last ring.
    krug_ = o ? o->getComponent<WindowRing>() : nullptr;
    if (WindowRing* ring = krug_.get()) {
        ring->Pressed(screenPos);
        puzzle::fire(pressReaction);
    }
}

void WindowRingsMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    WindowRing* ring = krug_.get();
    if (solved() || !ring) return;
    // With the default values a turn of 0.46 degrees gives volume 0.2, and from 0.92 degrees on
    // the cap of 0.4 holds. The cap also absorbs the nearly 360 that Rotate returns for a step
    // across 0.
    SetLoopVolume(std::min(ring->Rotate(screenPos) / volumeDivisor, maxVolume));
}

void WindowRingsMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    if (freeTurning_) {
        SetLoopVolume(0.0f);
        return;
    }
    if (WindowRing* ring = krug_.get()) {
        // May finish the puzzle from inside this call, through the ring's event and CheckFinish.
        if (uprightTolerance <= 0) ring->CheckPosition();
        puzzle::fire(releaseReaction);
    }
    krug_ = nullptr;
    if (uprightTolerance > 0 && Upright()) Finish();
    SetLoopVolume(0.0f);
}

// A missing ring or pivot counts as not upright, and an empty list does too, so a puzzle without
// rings is not finished by a release.
bool WindowRingsMinigame::Upright() const {
    for (const engine::Handle<WindowRing>& handle : krugovi) {
        const WindowRing* ring = handle.get();
        if (!ring || !ring->pivot.get() || ring->OffSnap() > uprightTolerance) return false;
    }
    return !krugovi.empty();
}

void WindowRingsMinigame::OnFinish() {
    for (const engine::Handle<WindowRing>& handle : krugovi) {
        WindowRing* ring = handle.get();
        if (!ring) continue;
        // Rings accepted by Upright may still stand up to the tolerance away from their snap
        // angle. In the window mode a ring was already snapped by its own CheckPosition.
        if (uprightTolerance > 0) ring->Snap();
        if (!collidersOffAtFinish) continue;
        if (auto* c = ring->gameObject()->getComponent<engine::Collider2D>()) c->setEnabled(false);
    }
}

void WindowRingsMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

void WindowRingsMinigame::CheckFinish() {
    if (freeTurning_) return;
    for (const engine::Handle<WindowRing>& handle : krugovi) {
        const WindowRing* ring = handle.get();
        if (!ring || !ring->onPosition) return;
    }
    Finish();
}

// Returns the first reason found, or an empty string when there is none. Handles are tested before
// they are followed, so the order of the checks matters.
std::string WindowRingsMinigame::Unsolvable() const {
    if (krugovi.empty()) return "it has no rings";
    for (size_t k = 0; k < krugovi.size(); ++k) {
        const WindowRing* ring = krugovi[k].get();
        if (!ring) return "ring " + std::to_string(k) + " is missing";
        if (!ring->pivot.get()) return "ring " + std::to_string(k) + " has no pivot";
        for (const RingLink& link : ring->linkedRings)
            if (!link.otherObj.get()) return "ring " + std::to_string(k) + " is linked to a missing ring";
        // The name and the window matter to CheckPosition alone, which these modes do not use.
        if (uprightTolerance > 0 || freeTurning_) continue; // no ring is tested alone
        if (!ring->named()) return "ring " + std::to_string(k) + " has kazaljka " + std::to_string(ring->kazaljka) +
                                   ", outside 0 to 3, so it never comes on position";
        if (ring->window <= 0.0f) return "ring " + std::to_string(k) + " has an empty window";
    }
    return {};
}

void WindowRingsMinigame::SetLoopVolume(float volume) const {
    if (SoundManager* sound = SoundManager::instance.get()) sound->ChangeVolume(loopSound, volume);
}

} // namespace game
