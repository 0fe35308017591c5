/*
 * Lets the player drag matches between slots and finishes once either pattern of slots is covered.
 * A press grabs a match into held_, a release picks its end pose in CheckOnRelease, and the
 * routine moveSibica glides it there and then calls CheckFinish. No table of who lies where is
 * kept: Occupied asks the physics each time. While a landing runs, new presses are refused, so
 * landingMatch_ and landingEnd_ describe a single match. Closing the puzzle midway completes the
 * landing by hand and leaves the check to the next update.
 */
#include "game/puzzles/roomG/Room_G4_MatchesMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/roomG/SceneCall.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kPressBlock = "press";
constexpr const char* kLandingBlock = "moveSibica";
constexpr const char* kPutInCall = "UbacioSibice";
} // namespace

void Room_G4_MatchesMinigame::awake() {
    easeType = puzzle::checkedEase(easeType, actualMiniGameID, gameObject());
    const engine::GameObject* frame = nullptr;
    // The parent of the first match found serves as the common frame for the slot test below.
    for (const auto& h : allSibice)
        if (const Room_G4_Match* m = h.get()) frame = frame ? frame : m->gameObject()->parent();
    // A landing copies the slot's local pose onto the match. If the slot's parent stood 5 units to
    // the right of the matches' parent, the match would come to rest 5 units left of the slot.
    for (const auto& h : allSibicePositions)
        if (const engine::GameObject* slot = h.get(); slot && frame && slot->parent() != frame)
            puzzle::report(actualMiniGameID, slot, "the slot is not beside the matches, so its place and angle are read in another frame");
    if (!ubacioSibice) scene_call::reportUnsent(actualMiniGameID, *gameObject(), kPutInCall, "the matches");
    OnceFinishedController::awake();
}

// Makes up for the check that OnControllerDisabled skipped when it stopped a landing. The flag is
// cleared first, so the check runs once.
void Room_G4_MatchesMinigame::update() {
    if (recheck_) {
        recheck_ = false;
        CheckFinish();
    }
    OnceFinishedController::update();
}

// Returns the first reason why the pattern cannot be covered, or an empty string when none is
// found.
std::string Room_G4_MatchesMinigame::PatternUnfillable(const char* name,
                                                       const std::vector<engine::Handle<engine::GameObject>>& pattern) const {
    if (pattern.empty()) return std::string(name) + " names no slot";
    if (pattern.size() > allSibice.size())
        return std::string(name) + " has " + std::to_string(pattern.size()) + " slots but there are only " +
               std::to_string(allSibice.size()) + " matches";
    for (size_t k = 0; k < pattern.size(); ++k) {
        const engine::GameObject* spot = pattern[k].get();
        if (!spot) return std::string(name) + " slot " + std::to_string(k) + " is missing";
        const engine::Vec3 at = spot->transform().position();
        // Compared by world position, not by identity: a pattern may name separate objects, as
        // long as each lies within kSlotRadius of a slot that matches land on.
        const bool isSlot = std::any_of(allSibicePositions.begin(), allSibicePositions.end(), [&](const auto& h) {
            const engine::GameObject* slot = h.get();
            if (!slot) return false;
            const engine::Vec3 p = slot->transform().position();
            return std::hypot(p.x - at.x, p.y - at.y) < kSlotRadius;
        });
        if (!isSlot) return std::string(name) + " slot " + spot->name() + " is no slot a match can land on";
    }
    return {};
}

std::string Room_G4_MatchesMinigame::Unsolvable() const {
    if (allSibice.empty()) return "it has no matches";
    if (allSibicePositions.empty()) return "it has no slots";
    for (size_t k = 0; k < allSibice.size(); ++k)
        if (!allSibice[k].get()) return "match " + std::to_string(k) + " is missing";
    const std::string first = PatternUnfillable("the first solution", firstSolution);
    const std::string second = PatternUnfillable("the second solution", secondSolution);
    if (!first.empty() && !second.empty()) return first + "; " + second;
    // One bad pattern is only reported, because the other can still solve the puzzle.
    if (!first.empty() || !second.empty())
        puzzle::report(actualMiniGameID, gameObject(), first.empty() ? second : first);
    return {};
}

void Room_G4_MatchesMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // A landing cut short ends on its target, and no block stays held.
    if (landing()) {
        stopRoutine(tempCor_);
        if (Room_G4_Match* m = landingMatch_.get()) {
            m->transform().setLocalPosition(landingEnd_.position);
            m->transform().setLocalEulerAngles(landingEnd_.angles);
        }
        // The stopped routine never reaches its own CheckFinish, and this landing may have been
        // the solving one.
        recheck_ = true;
    }
    landingMatch_ = nullptr;
    // A match still in the hand has no landing pose yet, so it goes back to where it was picked
    // up.
    if (Room_G4_Match* m = held_.letGo()) {
        m->transform().setLocalPosition(localStartPos_);
        m->SetMySpriteRendererOrder(restOrder);
    }
    UnblockAnimation(kPressBlock);
    UnblockAnimation(kLandingBlock);
}

void Room_G4_MatchesMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (landing() || solved() || !ubacioSibice) return;
    Room_G4_Match* match = held_.grab(hit, screenPos, heldOrder);
    if (!match) return;
    // Kept for the two ways back: a refused drop and a puzzle closed during the drag.
    localStartPos_ = match->transform().localPosition();
    puzzle::fire("piecePress");
    BlockAnimation(kPressBlock);
}

void Room_G4_MatchesMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (!landing() && !solved() && ubacioSibice) held_.follow(screenPos, transform().position());
}

void Room_G4_MatchesMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (!landing() && !solved() && ubacioSibice) {
        if (Room_G4_Match* match = held_.letGo()) {
            CheckOnRelease(*match);
            match->SetMySpriteRendererOrder(restOrder);
            puzzle::fire("pieceRelease");
        }
    }
    // lifted on every release, so that a skip or a landing during the drag leaves no block held
    UnblockAnimation(kPressBlock);
}

// Compares squared distances, which rank the same as true ones: 0.3 and 0.4 become 0.09 and 0.16.
// Missing slots are passed over but keep their index, so the result indexes allSibicePositions
// directly.
int Room_G4_MatchesMinigame::getClosestPos(engine::Vec3 at) const {
    int best = -1;
    float bestDistance = 0;
    for (size_t k = 0; k < allSibicePositions.size(); ++k) {
        const engine::GameObject* slot = allSibicePositions[k].get();
        if (!slot) continue;
        const engine::Vec3 p = slot->transform().position();
        const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(k);
            bestDistance = d;
        }
    }
    return best;
}

// Judged by the colliders lying there now, so a match counts where it is, however it got there.
bool Room_G4_MatchesMinigame::Occupied(const engine::GameObject& slot, const Room_G4_Match* except) const {
    const engine::Vec3 p = slot.transform().position();
    for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll({p.x, p.y}, kSlotRadius, puzzleLayerMask))
        if (c->gameObject()->getComponent<Room_G4_Match>() != except) return true;
    return false;
}

// The end pose starts out as the way home, with the angle unchanged, and is replaced only when the
// nearest slot is free. No second nearest is tried, and there is no limit on distance: a match
// dropped far from the slots still goes to the nearest one.
void Room_G4_MatchesMinigame::CheckOnRelease(Room_G4_Match& match) {
    Pose to{localStartPos_, match.transform().localEulerAngles()};
    const int closest = getClosestPos(match.transform().position());
    if (closest >= 0) {
        // The dereference holds because getClosestPos returns only indexes of slots that exist.
        const engine::GameObject& slot = *allSibicePositions[static_cast<size_t>(closest)].get();
        if (!Occupied(slot, &match)) to = {slot.transform().localPosition(), slot.transform().localEulerAngles()};
    }
    if (!gameObject()->activeInHierarchy()) return;
    // Both are stored before the routine starts, so that OnControllerDisabled can complete the
    // landing at any moment.
    landingMatch_ = &match;
    landingEnd_ = to;
    tempCor_ = startRoutine(moveSibica(landingMatch_, to), kLandingBlock);
}

// Handle and pose are taken by value, since the coroutine goes on after CheckOnRelease has
// returned and its locals are gone.
engine::Routine Room_G4_MatchesMinigame::moveSibica(engine::Handle<Room_G4_Match> match, Pose to) {
    BlockAnimation(kLandingBlock);
    const Pose from{match->transform().localPosition(), match->transform().localEulerAngles()};
    const auto curve = static_cast<engine::Ease>(easeType);
    // The last pass usually falls short of the end: with frames of 0.05 s the passes run at 0,
    // 0.05 and 0.10 s, the last at 83% of the time, and 0.15 leaves the loop. The exact pose is
    // therefore set once more below.
    for (float elapsed = 0; elapsed <= kLandingSeconds; elapsed += engine::Time::deltaTime()) {
        if (!match) co_return;
        const float c = engine::Easing::evaluateClamped(curve, elapsed / kLandingSeconds);
        match->transform().setLocalPosition(puzzle::lerpClamped(from.position, to.position, c));
        match->transform().setLocalEulerAngles(puzzle::angleLerp(from.angles, to.angles, c));
        co_await engine::NextFrame{};
    }
    if (match) {
        match->transform().setLocalPosition(to.position);
        match->transform().setLocalEulerAngles(to.angles);
    }
    landingMatch_ = nullptr;
    tempCor_ = {};
    UnblockAnimation(kLandingBlock);
    // Comes last, when the match is on its final pose and the landing has been cleared away.
    CheckFinish();
}

// The test for an empty pattern is needed because all_of is true for an empty range, which would
// solve the puzzle at the first landing.
bool Room_G4_MatchesMinigame::Filled(const std::vector<engine::Handle<engine::GameObject>>& pattern) const {
    return !pattern.empty() && std::all_of(pattern.begin(), pattern.end(), [&](const auto& h) {
        const engine::GameObject* slot = h.get();
        return slot && Occupied(*slot);
    });
}

// Matches outside the pattern do not matter: with 5 matches and a pattern of 3 slots, the other
// two may lie anywhere.
void Room_G4_MatchesMinigame::CheckFinish() {
    if (!solved() && (Filled(firstSolution) || Filled(secondSolution))) Finish();
}

void Room_G4_MatchesMinigame::OnFinish() {
    for (const auto& h : allSibice)
        if (Room_G4_Match* m = h.get()) m->SetColliderEnabled(false);
}

void Room_G4_MatchesMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    // A skip after the finish leaves the matches as the player laid them.
    if (finished()) return;
    Finish();
    for (const auto& h : allSibice)
        if (Room_G4_Match* m = h.get()) m->gameObject()->setActive(false);
    for (const auto& h : firstSolution)
        if (engine::GameObject* slot = h.get())
            if (auto* r = slot->getComponent<engine::SpriteRenderer>()) r->setEnabled(true);
}

} // namespace game
