/*
 * Moves a counter with the finger, looks up the map point beneath it and switches the display to
 * that point's number. Movement also sets the volume of a loop that runs as long as the controller
 * is enabled. The last point shown is remembered, so the display and the log change only when
 * another point is reached.
 */
#include "game/puzzles/clue/GeigerCounter.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/level/audio/SoundManager.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>

namespace game {

void GeigerCounter::awake() {
    for (size_t k = 0; k < mapPositions.size(); ++k) {
        const engine::GameObject* point = mapPositions[k].get();
        const engine::Collider2D* c = point ? point->getComponent<engine::Collider2D>() : nullptr;
        // A missing point also leaves `c` null, so the layer is read only from a point that
        // exists. The shift turns a layer number into its mask bit: layer 8 gives 256.
        if (!c || ((1u << point->layer()) & static_cast<uint32_t>(mapLayer)) == 0)
            puzzle::report(actualMiniGameID, gameObject(),
                           "map point " + std::to_string(k) + " has no collider on the map layer");
        // A point past the end of the table gets -1, which passes the test below because it means
        // a blank display. The size is cast to int since -1 compared as unsigned would be huge.
        const int shown = k < displayForPoint.size() ? displayForPoint[k] : -1;
        if (shown >= static_cast<int>(displayNumbers.size()))
            puzzle::report(actualMiniGameID, gameObject(),
                           "map point " + std::to_string(k) + " shows number " + std::to_string(shown) +
                               " of a display of " + std::to_string(displayNumbers.size()));
    }
}

void GeigerCounter::OnControllerEnabled() {
    MiniGameInputController::OnControllerEnabled();
    // Holding and Released only change the volume of this loop; stopping it is left to
    // OnControllerDisabled.
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(loopSound, true, 0, 0);
}

void GeigerCounter::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopSound(loopSound);
}

void GeigerCounter::SetVolume(float volume) const {
    if (SoundManager* sound = SoundManager::instance.get()) sound->ChangeVolume(loopSound, volume);
}

void GeigerCounter::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    engine::GameObject* counter = gajger.get();
    if (!counter) return;
    // Read before the move, or the distance below would come out as 0.
    const engine::Vec3 before = counter->transform().position();
    const engine::Vec3 at = puzzle::screenToWorld(screenPos);
    counter->transform().setPosition({at.x, at.y, 0});
    // Comes after setPosition because the overlap is looked up at the counter's own position, not
    // the finger's.
    CheckOverlap();
    const float moved = std::hypot(at.x - before.x, at.y - before.y, -before.z);
    // With the defaults, 0.46 units in a frame gives 0.2, and from 0.92 units on the volume stays
    // at 0.4.
    SetVolume(std::min(moved / volumeDivisor, maxVolume));
}

void GeigerCounter::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    SetVolume(0);
    CheckOverlap();
}

void GeigerCounter::CheckOverlap() {
    const engine::GameObject* counter = gajger.get();
    if (!counter) return;
    const engine::Vec3 at = counter->transform().position();
    int chosen = -1;
    float nearest = 0;
    // The layer may hold colliders that are not map points; the inner loop finds no index for
    // those and drops them.
    for (const engine::Collider2D* c : engine::Physics2D::overlapPointAll({at.x, at.y}, static_cast<uint32_t>(mapLayer)))
        for (size_t k = 0; k < mapPositions.size(); ++k) {
            const engine::GameObject* point = mapPositions[k].get();
            if (point != c->gameObject()) continue;
            const engine::Vec3 p = point->transform().position();
            const float d = std::hypot(p.x - at.x, p.y - at.y);
            // The first match enters through `chosen < 0`, so the starting `nearest` of 0 is never
            // compared.
            if (chosen < 0 || d < nearest) {
                chosen = static_cast<int>(k);
                nearest = d;
            }
        }
    if (chosen < 0 || chosen == lastLoggedIndex_) return;
    DisplayGaiger(chosen);
    lastLoggedIndex_ = chosen;
    engine::Log::info(actualMiniGameID, "map point " + std::to_string(chosen));
}

void GeigerCounter::DisplayGaiger(int index) {
    // Everything is hidden first, so at most one number is lit whichever was showing before. With
    // the default table, index 2 then lights `displayNumbers[0]`.
    for (const engine::Handle<engine::GameObject>& n : displayNumbers)
        if (engine::GameObject* o = n.get()) o->setActive(false);
    if (index < 0 || index >= static_cast<int>(displayForPoint.size())) return;
    const int shown = displayForPoint[static_cast<size_t>(index)];
    if (shown >= 0 && shown < static_cast<int>(displayNumbers.size()))
        if (engine::GameObject* o = displayNumbers[static_cast<size_t>(shown)].get()) o->setActive(true);
}

} // namespace game
