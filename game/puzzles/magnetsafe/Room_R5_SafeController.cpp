/*
 * Lets a finger drag pieces inside a box around the controller while a separate check, run every
 * frame, looks at where the magnet stands. Pressed records the piece and both start positions, and
 * Holding derives the piece's place from them. CheckRays shares only the magnet's position with
 * the drag: it aims the needles, times an unbroken run of hits in allHitTimer and calls
 * AllConnected, which moves to the next stage or finishes.
 */
#include "game/puzzles/magnetsafe/Room_R5_SafeController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr char kPressPart[] = "press";

float dragScale() {
    // Without a zoom controller the full drag area applies.
    const ZoomZoneController* zoom = ZoomZoneController::instance.get();
    return zoom && zoom->isFourThree() ? Room_R5_SafeController::kFourThreeScale : 1.0f;
}

float squaredDistance(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

} // namespace

void Room_R5_SafeController::update() {
    OnceFinishedController::update();
    CheckRays(engine::Time::deltaTime());
}

void Room_R5_SafeController::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    dragStartPosition = screenPos;
    engine::GameObject* o = hit.gameObject();
    // Any piece can be picked up, but CheckRays follows only the one in `magnet`.
    tempSafePiece_ = o ? o->getComponent<Room_R5_SafePiece>() : nullptr;
    Room_R5_SafePiece* piece = tempSafePiece_.get();
    if (!piece) return;
    tempStartPosition = piece->transform().position();
    BlockAnimation(kPressPart);
}

void Room_R5_SafeController::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    Room_R5_SafePiece* piece = tempSafePiece_.get();
    if (solved() || !piece) return;
    // The offset is measured from the press, not from the last frame, so clamping leaves no drift.
    // With the centre at 0 and a limit of 2, a piece picked up at 1 and pulled 3 right stops at 2;
    // with the finger back at 0.5 right of the press it is at 1.5.
    const engine::Vec3 delta = puzzle::screenToWorld(screenPos) - puzzle::screenToWorld(dragStartPosition);
    const engine::Vec3 c = transform().position();
    const float s = dragScale();
    clampedPostion = tempStartPosition + delta;
    // On a 4:3 screen an xValue of 2 allows 1.5 to either side. std::clamp needs its lower bound
    // not above the upper, so xValue and yValue must not be negative.
    clampedPostion.x = std::clamp(clampedPostion.x, c.x - xValue * s, c.x + xValue * s);
    clampedPostion.y = std::clamp(clampedPostion.y, c.y - yValue * s, c.y + yValue * s);
    piece->transform().setPosition(clampedPostion);
}

void Room_R5_SafeController::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    UnblockAnimation(kPressPart);
}

void Room_R5_SafeController::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    tempSafePiece_ = nullptr;
    UnblockAnimation(kPressPart);
}

// Turns the needle as well as testing it. Any collider on the mask within the ray's length counts
// as a hit, not just the current find piece, so rotateRayMask decides what can satisfy a needle.
bool Room_R5_SafeController::NeedleHits(engine::GameObject& needle, engine::Vec3 m) const {
    const engine::Vec3 n = needle.transform().position();
    const float dx = m.x - n.x, dy = m.y - n.y;
    // A magnet one unit left of and one above the needle gives atan2(1, -1), a turn of 135
    // degrees.
    needle.transform().setEulerAngles({0, 0, std::atan2(dy, dx) * puzzle::kDegreesPerRadian});
    const float length = std::sqrt(dx * dx + dy * dy);
    // The caller's distance test includes z, so a magnet straight in front of the needle can still
    // get here with no length in the plane; the guard avoids dividing by zero.
    const engine::Vec2 direction = length > 0.00001f ? engine::Vec2{dx / length, dy / length} : engine::Vec2{0, 0};
    return static_cast<bool>(engine::Physics2D::raycast({n.x, n.y}, direction, rotateRayLength, rotateRayMask));
}

void Room_R5_SafeController::CheckRays(float dt) {
    const Room_R5_SafePiece* m = magnet.get();
    if (rotatePieces.empty() || !m) return;
    const engine::Vec3 at = m->transform().position();
    bool allHit = true;
    // The loop goes on after a miss, because the remaining needles still have to turn and their
    // lights still have to be set.
    for (size_t k = 0; k < rotatePieces.size(); ++k) {
        engine::GameObject* needle = rotatePieces[k].get();
        bool hits = false;
        // The distance is squared, so the limit is 0.01 units. Closer than that the needle keeps
        // its angle and counts as a miss.
        if (needle && squaredDistance(needle->transform().position(), at) >= 0.0001f) hits = NeedleHits(*needle, at);
        if (k < rotatePieceLights.size())
            if (engine::GameObject* light = rotatePieceLights[k].get()) light->setActive(hits);
        allHit = allHit && hits;
    }
    if (!allHit) {
        allHitTimer = 0;
        return;
    }
    allHitTimer += dt;
    // With a hold of 1 second and frames of 0.25, the fourth hitting frame in a row triggers; a
    // single miss starts the count again from 0.
    if (allHitTimer >= allHitHoldDuration && !allConnectedTriggered) {
        allConnectedTriggered = true;
        AllConnected();
    }
}

void Room_R5_SafeController::AllConnected() {
    // The lamp belongs to the stage just completed, so it is lit before the index moves on. With
    // three stages, index 2 lights lamp 2, becomes 3 and finishes.
    if (currentFindPiece >= 0 && static_cast<size_t>(currentFindPiece) < findPiecesLights.size())
        if (engine::GameObject* lamp = findPiecesLights[static_cast<size_t>(currentFindPiece)].get()) lamp->setActive(true);
    ++currentFindPiece;
    if (currentFindPiece < 0 || static_cast<size_t>(currentFindPiece) >= findPieces.size()) {
        Finish();
        return;
    }
    for (size_t k = 0; k < findPieces.size(); ++k)
        if (engine::GameObject* piece = findPieces[k].get()) piece->setActive(static_cast<int>(k) == currentFindPiece);
    // Cleared only when another stage follows, so the last stage cannot trigger twice. As
    // allHitTimer is not reset, a new piece that all the rays hit on the next frame completes its
    // stage at once.
    allConnectedTriggered = false;
}

void Room_R5_SafeController::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string Room_R5_SafeController::Unsolvable() const {
    const Room_R5_SafePiece* m = magnet.get();
    if (!m) return "there is no magnet";
    if (rotatePieces.empty()) return "there are no needles";
    if (findPieces.empty()) return "there are no stages";
    if (findPiecesLights.size() < findPieces.size())
        return std::to_string(findPiecesLights.size()) + " lamps for " + std::to_string(findPieces.size()) + " stages";
    // One axis may be 0, which leaves the magnet a straight track.
    if (xValue <= 0 && yValue <= 0) return "the drag area (xValue, yValue) is 0: the magnet cannot move";
    // in the controller's own space, so that a close-up still growing as it wakes reads as authored
    const engine::Transform& own = transform();
    // The smaller 4:3 area is used on every screen: with an xValue of 2, a piece at local x 1.6 is
    // reported although a wider screen would let the magnet reach it.
    const float hx = xValue * kFourThreeScale, hy = yValue * kFourThreeScale;
    for (size_t k = 0; k < findPieces.size(); ++k) {
        const engine::GameObject* piece = findPieces[k].get();
        if (!piece) return "find piece " + std::to_string(k) + " is missing";
        const engine::Vec3 p = own.inverseTransformPoint(piece->transform().position());
        if (std::abs(p.x) > hx + 1e-4f || std::abs(p.y) > hy + 1e-4f)
            return "find piece " + std::to_string(k) + " lies outside the magnet's drag area";
        const engine::Collider2D* collider = piece->getComponent<engine::Collider2D>();
        // A layer is one bit of the mask: layer 3 needs the bit of value 8.
        if (!collider || !(rotateRayMask & (1u << static_cast<unsigned>(piece->layer()))))
            return "find piece " + std::to_string(k) + " has no collider that the rays can hit";
        for (const auto& h : rotatePieces) {
            const engine::GameObject* needle = h.get();
            if (!needle) return "a needle is missing";
            const engine::Vec3 n = own.inverseTransformPoint(needle->transform().position());
            // All needles must hit at the same time, so each stage's piece has to be within reach
            // of every one of them.
            if (std::hypot(p.x - n.x, p.y - n.y) > rotateRayLength)
                return "find piece " + std::to_string(k) + " lies beyond the reach of a needle's ray";
        }
    }
    return {};
}

} // namespace game
