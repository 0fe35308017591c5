/*
 * Lets the player turn one grabbed laser at a time and finishes when all are aligned. Pressed puts
 * the laser in tempPiece_, and Holding turns it, refreshes the lights and checks the result.
 * Lights and result both rest on Aligned, so they agree.
 */
#include "game/puzzles/rotation/LaserRingsMinigame.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void LaserRingsMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    LaserRing* laser = o ? o->getComponent<LaserRing>() : nullptr;
    // A laser that cannot turn counts as no laser. tempPiece_ is then emptied, so the following
    // holds do not turn the one grabbed before.
    if (laser && (laser->limitAngles || !laser->pivot.get())) laser = nullptr;
    tempPiece_ = laser;
    if (laser) laser->Pressed(screenPos);
}

void LaserRingsMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    LaserRing* laser = tempPiece_.get();
    if (solved() || !laser) return;
    laser->Rotate(screenPos);
    // Comes before the check, so the last laser's light is already on when the puzzle finishes.
    UpdateLaserLights();
    if (CheckAllLasersAligned()) Finish();
}

void LaserRingsMinigame::UpdateLaserLights() {
    for (const engine::Handle<LaserRing>& handle : allLasers)
        if (LaserRing* laser = handle.get()) laser->SetLight(Aligned(*laser));
}

bool LaserRingsMinigame::CheckAllLasersAligned() const {
    return !allLasers.empty() && puzzle::every(allLasers, [this](const LaserRing& l) { return Aligned(l); });
}

void LaserRingsMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string LaserRingsMinigame::Unsolvable() const {
    if (allLasers.empty()) return "it has no lasers";
    for (size_t k = 0; k < allLasers.size(); ++k) {
        const LaserRing* laser = allLasers[k].get();
        const std::string which = "laser " + std::to_string(k);
        if (!laser) return which + " is missing";
        if (!laser->pivot.get()) return which + " has no pivot";
        // Pressed refuses such a laser, so its starting angle has to be aligned already.
        if (laser->limitAngles && !Aligned(*laser)) return which + " cannot turn and is not aligned";
    }
    if (angleThreshold < 0) return "a negative threshold aligns no laser";
    return {};
}

} // namespace game
