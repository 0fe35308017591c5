/*
 * Runs the rack from press to pour: Pressed grabs a tube and notes its local position, Holding
 * moves it, and Released passes it to CheckDrop, which either writes the tube's ID into `finalIDs`
 * or starts the glide back. `localStartPos_` is shared by drag, pour and glide, so one tube is
 * handled at a time and presses are refused while a glide runs. A pour hides the tube, tests for
 * the solution and leaves InvokeReturnEpruveta to show it again. OnControllerDisabled ends
 * whichever of these stages is open.
 */
#include "game/puzzles/roomG/Room_G5_TestTubesMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/roomG/SceneCall.h"
#include "game/room/input/InputManager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// The drag and the glide block under separate names, so Released can lift the drag's block without
// lifting the glide's.
constexpr const char* kPressBlock = "press";
constexpr const char* kReturnBlock = "returnEpruveta";

void disableInputs(float seconds) {
    if (InputManager* input = InputManager::instance.get()) input->DisableInputsForDuration(seconds);
}
} // namespace

void Room_G5_TestTubesMinigame::awake() {
    easeType = puzzle::checkedEase(easeType, actualMiniGameID, gameObject());
    const bool waiting = std::any_of(sveEpruvete.begin(), sveEpruvete.end(),
                                     [](const auto& h) { return h.get() && !h->ColliderEnabled(); });
    if (waiting) scene_call::reportUnsent(actualMiniGameID, *gameObject(), "ActivateColliders", "its tubes");
    OnceFinishedController::awake();
}

// Returns the first fault found, or an empty text when no check fails. The size checks come first
// because the last loop indexes `finalIDs` by the positions of `wantedIDs`.
std::string Room_G5_TestTubesMinigame::Unsolvable() const {
    if (dropPlaces.size() != finalIDs.size())
        return std::to_string(dropPlaces.size()) + " places but " + std::to_string(finalIDs.size()) + " poured entries";
    if (finalIDs.size() < wantedIDs.size())
        return std::to_string(finalIDs.size()) + " places for " + std::to_string(wantedIDs.size()) + " wanted colours";
    for (size_t k = 0; k < dropPlaces.size(); ++k)
        if (!dropPlaces[k].get()) return "place " + std::to_string(k) + " is missing";
    for (size_t k = 0; k < wantedIDs.size(); ++k) {
        // A place that already holds its wanted ID needs no tube: with `finalIDs` {1, -1, -1} and
        // wanted {1, 0, 2}, only tubes 0 and 2 must exist.
        const bool poured = finalIDs[k] == wantedIDs[k];
        const bool pourable = std::any_of(sveEpruvete.begin(), sveEpruvete.end(),
                                          [&](const auto& h) { return h.get() && h->ID == wantedIDs[k]; });
        if (!poured && !pourable)
            return "place " + std::to_string(k) + " wants tube " + std::to_string(wantedIDs[k]) + ", which is not there";
    }
    return {};
}

void Room_G5_TestTubesMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // A tube away (poured, or gliding back) is on its place, and no block stays held.
    if (gliding()) {
        // A stopped routine never reaches its own last lines, so its end position, z 0 included,
        // is set here, and the draw order and block are restored below.
        stopRoutine(tempCor_);
        if (Room_G5_TestTube* tube = returning_.get()) tube->transform().setLocalPosition({localStartPos_.x, localStartPos_.y, 0});
    }
    returning_ = nullptr;
    if (Room_G5_TestTube* tube = held_.letGo()) tube->transform().setLocalPosition(localStartPos_);
    // The pending call is cancelled and its work done at once; with no tube poured, the direct
    // call changes nothing.
    cancelInvoke("InvokeReturnEpruveta");
    InvokeReturnEpruveta();
    for (const auto& h : sveEpruvete)
        if (Room_G5_TestTube* tube = h.get()) tube->SetMySpriteRendererOrder(restOrder);
    UnblockAnimation(kPressBlock);
    UnblockAnimation(kReturnBlock);
}

void Room_G5_TestTubesMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (gliding() || solved()) return;
    Room_G5_TestTube* tube = held_.grab(hit, screenPos, heldOrder);
    if (!tube) return;
    localStartPos_ = tube->transform().localPosition();
    puzzle::fire("piecePress");
    BlockAnimation(kPressBlock);
}

void Room_G5_TestTubesMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (!gliding() && !solved()) held_.follow(screenPos, transform().position());
}

void Room_G5_TestTubesMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (!gliding() && !solved()) {
        if (Room_G5_TestTube* tube = held_.letGo()) {
            tube->SetMySpriteRendererOrder(restOrder);
            puzzle::fire("pieceRelease");
            CheckDrop(*tube);
        }
    }
    UnblockAnimation(kPressBlock); // on every release: a skip during a drag leaves no block held
}

void Room_G5_TestTubesMinigame::CheckDrop(Room_G5_TestTube& tube) {
    const engine::Vec3 at = tube.transform().position();
    // Takes the first free place in list order, not the nearest. A tube off by 0.9 in both x and y
    // is about 1.27 away and misses; off by 1.0 and 0.5 it is about 1.12 away and pours.
    for (size_t k = 0; k < dropPlaces.size() && k < finalIDs.size(); ++k) {
        const engine::GameObject* place = dropPlaces[k].get();
        if (!place || finalIDs[k] >= 0) continue;
        const engine::Vec3 p = place->transform().position();
        if (std::hypot(p.x - at.x, p.y - at.y) >= kPourReach) continue;
        finalIDs[k] = tube.ID;
        puzzle::fire("epruvetaPour");
        puzzle::fire("epruvetaColor" + std::to_string(k) + "id" + std::to_string(tube.ID));
        tube.gameObject()->setActive(false);
        tube.transform().setLocalPosition(localStartPos_);
        // Noted before CheckFinish, because the finish may shut the close-up, and
        // InvokeReturnEpruveta must by then know which tube to show again.
        poured_ = &tube;
        CheckFinish();
        if (gameObject()->activeInHierarchy()) invoke("InvokeReturnEpruveta", kPourSeconds);
        else InvokeReturnEpruveta(); // the solving pour shut the close-up
        disableInputs(kPourSeconds);
        return;
    }
    if (!gameObject()->activeInHierarchy()) return;
    returning_ = &tube;
    tempCor_ = startRoutine(returnEpruveta(&tube), kReturnBlock);
}

void Room_G5_TestTubesMinigame::InvokeReturnEpruveta() {
    if (Room_G5_TestTube* tube = poured_.get()) tube->gameObject()->setActive(true);
    poured_ = nullptr;
}

engine::Routine Room_G5_TestTubesMinigame::returnEpruveta(engine::Handle<Room_G5_TestTube> tube) {
    BlockAnimation(kReturnBlock);
    const engine::Vec3 from = tube->transform().localPosition();
    const engine::Vec3 to{localStartPos_.x, localStartPos_.y, 0};
    const auto curve = static_cast<engine::Ease>(easeType);
    for (float elapsed = 0; elapsed <= kReturnSeconds; elapsed += engine::Time::deltaTime()) {
        // The tube may be gone after a wait; breaking rather than returning still reaches the
        // unblock at the end.
        if (!tube) break;
        tube->transform().setLocalPosition(puzzle::lerpClamped(from, to, engine::Easing::evaluateClamped(curve, elapsed / kReturnSeconds)));
        co_await engine::NextFrame{};
    }
    if (tube) {
        // The loop can stop short of the end: with frames of 0.06 s the last eased step is at 0.12
        // of 0.15 s, so the exact place is set here.
        tube->transform().setLocalPosition(to);
        tube->SetMySpriteRendererOrder(restOrder);
    }
    tempCor_ = {};
    UnblockAnimation(kReturnBlock);
}

// Input goes off before the place is tested, so a refused call costs the pause too. A cleared
// entry is negative again, which CheckDrop takes as free.
void Room_G5_TestTubesMinigame::Clear(int place) {
    disableInputs(kPourSeconds);
    if (place < 0 || static_cast<size_t>(place) >= finalIDs.size()) {
        puzzle::report(actualMiniGameID, gameObject(), "Clear of place " + std::to_string(place) + ", which it has not");
        return;
    }
    finalIDs[static_cast<size_t>(place)] = -1;
    puzzle::fire("epruvetaClear");
}

void Room_G5_TestTubesMinigame::ActivateColliders() {
    for (const auto& h : sveEpruvete)
        if (Room_G5_TestTube* tube = h.get()) tube->SetColliderEnabled(true);
}

void Room_G5_TestTubesMinigame::CheckFinish() {
    if (finalIDs.size() < wantedIDs.size()) return;
    // Only the first `wantedIDs.size()` entries count, so {1, 0, 2, -1} also solves {1, 0, 2}; the
    // size test above keeps the comparison from reading past `finalIDs`.
    if (std::equal(wantedIDs.begin(), wantedIDs.end(), finalIDs.begin())) Finish();
}

void Room_G5_TestTubesMinigame::OnFinish() {
    for (const auto& h : sveEpruvete)
        if (Room_G5_TestTube* tube = h.get()) tube->SetColliderEnabled(false);
}

void Room_G5_TestTubesMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

} // namespace game
