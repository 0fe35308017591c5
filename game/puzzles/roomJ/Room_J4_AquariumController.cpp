/*
 * Steps two path fractions by time, one for the bar and one for the catch, and turns them into
 * world positions. A press on the button sets `tempPiece_`; while it is set Holding raises the
 * bar's fraction, and update lowers it otherwise. Each update then compares the bar with the fish
 * where they were last placed, steps the catch, and either places all three objects or finishes.
 */
#include "game/puzzles/roomJ/Room_J4_AquariumController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr const char* kPressBlock = "press";

// The path's point at `f`; the object keeps its depth in the close-up.
void put(const engine::Handle<engine::GameObject>& o, engine::Vec3 from, engine::Vec3 to, float f) {
    engine::GameObject* object = o.get();
    if (!object) return;
    engine::Vec3 at = puzzle::lerpClamped(from, to, f);
    at.z = object->transform().position().z;
    object->transform().setPosition(at);
}
} // namespace

std::string Room_J4_AquariumController::Unsolvable() const {
    if (speed <= 0) return "a speed of " + std::to_string(speed) + " never moves the bar";
    if (!mainObj.get() || !fishObj.get()) return "it has no bar or no fish";
    const float low = std::min(startPosMain.y, endPosMain.y) - kLevelReach;
    const float high = std::max(startPosMain.y, endPosMain.y) + kLevelReach;
    // The fish's y changes linearly with the catch, so testing both ends of the range covers
    // everything between. With a bar path from y -2 to 2 the limits are -2.5 and 2.5, and a fish
    // at exactly 2.5 fails, because update needs a distance strictly below the reach.
    for (float f : {kLowestCatch, kCaught}) {
        const float y = fishStartPos.y + (fishEndPos.y - fishStartPos.y) * f;
        if (y <= low || y >= high) return "the fish swims where the bar never comes, at y " + std::to_string(y);
    }
    return {};
}

void Room_J4_AquariumController::update() {
    OnceFinishedController::update();
    if (solved()) return;
    const float dt = engine::Time::deltaTime();
    if (!held()) lerpValue = std::clamp(lerpValue - speed * dt, 0.0f, 1.0f);
    const engine::GameObject* bar = mainObj.get();
    const engine::GameObject* fish = fishObj.get();
    // A missing bar or fish counts as far apart, so the catch can only shrink.
    const float d = bar && fish ? std::abs(bar->transform().position().y - fish->transform().position().y) : 1e9f;
    // At a speed of 0.3 the catch gains 0.1 a second, so rising from 0.15 to 0.975 takes 8.25 s of
    // unbroken contact.
    const float step = speed / 3 * dt;
    if (d < kLevelReach) {
        // The lower clamp also lifts the initial catch of 0 to 0.15 on the first update.
        lerpValueFish = std::clamp(lerpValueFish + step, kLowestCatch, 1.0f);
        if (lerpValueFish >= kCaught) {
            lerpValueFish = 1;
            put(mainObj, startPosMain, endPosMain, lerpValue);
            put(fishObj, fishStartPos, fishEndPos, 1);
            put(hookObj, hookStartPos, hookEndPos, 1);
            Finish();
            return;
        }
    } else {
        lerpValueFish = std::clamp(lerpValueFish - step, kLowestCatch, 1.0f);
    }
    Place();
}

void Room_J4_AquariumController::Place() {
    put(mainObj, startPosMain, endPosMain, lerpValue);
    put(fishObj, fishStartPos, fishEndPos, lerpValueFish);
    put(hookObj, hookStartPos, hookEndPos, lerpValueFish);
}

void Room_J4_AquariumController::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // Ends the hold here too, so a close-up shut in mid-press does not leave the button held.
    tempPiece_ = nullptr;
    UnblockAnimation(kPressBlock);
}

void Room_J4_AquariumController::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    tempPiece_ = o ? o->getComponent<Room_J4_AquariumClickPiece>() : nullptr;
    if (tempPiece_) BlockAnimation(kPressBlock);
}

void Room_J4_AquariumController::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (held() && !solved()) lerpValue = std::clamp(lerpValue + speed * engine::Time::deltaTime(), 0.0f, 1.0f);
}

void Room_J4_AquariumController::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    tempPiece_ = nullptr;
    UnblockAnimation(kPressBlock);
}

void Room_J4_AquariumController::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
