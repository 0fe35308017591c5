/*
 * Lets the player carry one tube at a time to the vessel, counts the portions and finishes when
 * the counts match the recipe. A press stores the tube in `tempEpruveta_`, holding moves it, and
 * the release judges the distance, pours if near enough and hands the tube to the return routine.
 * While that routine runs, `away_` names the tube and `returning()` keeps new drags out. Pouring
 * comes before the return is started, because a finishing pour can deactivate the object that
 * would run the routine.
 */
#include "game/puzzles/roomJ/Room_J2_TestTubesMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <cmath>

namespace game {

namespace {
// Block names: a block is lifted by the same string that set it, so both sides use these
// constants.
constexpr const char* kPressBlock = "press";
constexpr const char* kReturnBlock = "returnEpruveta";
constexpr const char* kSpoilBlock = "restartWait";
} // namespace

void Room_J2_TestTubesMinigame::awake() {
    // Checked first because the return routine casts this number straight to an `engine::Ease`.
    easeType = puzzle::checkedEase(easeType, actualMiniGameID, gameObject());
    OnceFinishedController::awake();
}

// Gives the first problem found as text, or an empty string when there is none.
std::string Room_J2_TestTubesMinigame::Unsolvable() const {
    if (currentMix.size() != finalMix.size())
        return std::to_string(currentMix.size()) + " counts for a recipe of " + std::to_string(finalMix.size());
    if (!emptyPos.get()) return "it has no mixing vessel";
    std::vector<bool> pourable(finalMix.size(), false);
    for (size_t k = 0; k < sveEpruvete.size(); ++k) {
        const Room_J2_TestTube* tube = sveEpruvete[k].get();
        if (!tube) return "tube " + std::to_string(k) + " is missing";
        if (tube->ID < 0 || static_cast<size_t>(tube->ID) >= finalMix.size())
            return "tube " + tube->gameObject()->name() + " has ID " + std::to_string(tube->ID) + ", no count of the recipe";
        // Two tubes may share an ID; they then feed the same count.
        pourable[static_cast<size_t>(tube->ID)] = true;
    }
    // Only counts above zero need a tube: a recipe of 2, 0, 1 asks for IDs 0 and 2, and ID 1 may
    // be absent.
    for (size_t k = 0; k < finalMix.size(); ++k) {
        if (finalMix[k] < 0) return "the recipe asks for " + std::to_string(finalMix[k]) + " portions of tube " + std::to_string(k);
        if (finalMix[k] > 0 && !pourable[k]) return "the recipe asks for tube " + std::to_string(k) + ", which is not there";
    }
    return {};
}

void Room_J2_TestTubesMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // A tube away when the close-up shuts is back on its place, and no block stays held.
    if (tempCor_.isRunning()) stopRoutine(tempCor_);
    if (Room_J2_TestTube* tube = away_.get()) {
        tube->gameObject()->setActive(true);
        tube->SetMySpriteRendererOrder(restOrder);
    }
    away_ = nullptr;
    // This tube was still in the hand, with no release to send it back, so the drag's own start
    // position is used.
    if (Room_J2_TestTube* tube = tempEpruveta_.get()) tube->transform().setPosition(drag_.startPosition());
    tempEpruveta_ = nullptr;
    UnblockAnimation(kPressBlock);
    UnblockAnimation(kReturnBlock);
}

void Room_J2_TestTubesMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    // There is one routine handle and one drag record, so a second tube must wait until the first
    // is back.
    if (!epruvetaDragged || returning() || solved()) return;
    engine::GameObject* o = hit.gameObject();
    // Overwritten even when no tube was hit, so that holding and release then find nothing to
    // move.
    tempEpruveta_ = o ? o->getComponent<Room_J2_TestTube>() : nullptr;
    Room_J2_TestTube* tube = tempEpruveta_.get();
    if (!tube) return;
    drag_.begin(tube->transform().position(), screenPos);
    tube->SetMySpriteRendererOrder(heldOrder);
    puzzle::fire("EpruvetaPress");
    BlockAnimation(kPressBlock);
}

void Room_J2_TestTubesMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (!epruvetaDragged || returning() || solved()) return;
    if (Room_J2_TestTube* tube = tempEpruveta_.get()) tube->transform().setPosition(drag_.follow(screenPos, transform().position()));
}

void Room_J2_TestTubesMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (!epruvetaDragged) return;
    // A press made while a tube was away took no tube, so there is nothing to judge here.
    if (returning()) {
        UnblockAnimation(kPressBlock);
        return;
    }
    if (solved()) return;
    if (Room_J2_TestTube* tube = tempEpruveta_.get()) {
        const engine::Vec3 at = tube->transform().position();
        const engine::GameObject* vessel = emptyPos.get();
        // Without a vessel the tube's own place stands in and `poured` stays false, so the tube
        // just eases back.
        const engine::Vec3 v = vessel ? vessel->transform().position() : at;
        // Depth is ignored and the limit itself is outside: an offset of (1, 1) is about 1.41 and
        // pours, (1.2, 1) is about 1.56 and does not.
        const bool poured = vessel && std::hypot(at.x - v.x, at.y - v.y) < kPourReach;
        if (poured) Pour(*tube);
        // Must be asked after the pour, which may have finished the puzzle.
        if (gameObject()->activeInHierarchy()) {
            away_ = tube;
            // Handle and start position are passed by value, so clearing `tempEpruveta_` below
            // does not disturb the routine.
            tempCor_ = startRoutine(returnEpruveta(tempEpruveta_, poured, drag_.startPosition()));
        } else {
            tube->transform().setPosition(drag_.startPosition()); // the solving pour shut the close-up
        }
        tube->SetMySpriteRendererOrder(restOrder);
        puzzle::fire("EpruvetaRelease");
        tempEpruveta_ = nullptr;
    }
    UnblockAnimation(kPressBlock);
}

void Room_J2_TestTubesMinigame::Pour(Room_J2_TestTube& tube) {
    puzzle::fire("epruveta" + std::to_string(tube.ID));
    if (tube.ID < 0 || static_cast<size_t>(tube.ID) >= currentMix.size()) return; // reported at wake
    const auto k = static_cast<size_t>(tube.ID);
    ++currentMix[k];
    // With a recipe of 2, the first and second portions go on to the finish check; the third makes
    // 3 and spoils the mix.
    if (k < finalMix.size() && currentMix[k] <= finalMix[k]) {
        CheckFinish();
        return;
    }
    puzzle::fire("wrongMix");
    BlockAnimation(kSpoilBlock);
    // Called by name, which must match the string in `registerRoomJTypes`.
    invoke("FakeRestart", kSpoilSeconds);
}

// Announces and unblocks only; the counts are left as they are.
void Room_J2_TestTubesMinigame::FakeRestart() {
    puzzle::fire("ClearClick");
    UnblockAnimation(kSpoilBlock);
}

void Room_J2_TestTubesMinigame::Restart() {
    // Zeroed in place: the length must stay that of the recipe, or the finish check would refuse
    // every mix.
    for (int& count : currentMix) count = 0;
}

engine::Routine Room_J2_TestTubesMinigame::returnEpruveta(engine::Handle<Room_J2_TestTube> tube, bool poured,
                                                          engine::Vec3 start) {
    BlockAnimation(kReturnBlock);
    if (poured) {
        tube->gameObject()->setActive(false);
        co_await engine::WaitSeconds{kPourSeconds};
        // The tube may have gone during the wait, so the handle is asked again before use.
        if (tube) {
            tube->transform().setPosition(start);
            engine::Vec3 local = tube->transform().localPosition();
            // Depth is set relative to the parent, whatever z the start position had.
            local.z = 0;
            tube->transform().setLocalPosition(local);
            tube->gameObject()->setActive(true);
        }
    } else {
        const engine::Vec3 from = tube->transform().position();
        // Eases in x and y only; the tube keeps the depth it has now.
        const engine::Vec3 to{start.x, start.y, from.z};
        const auto curve = static_cast<engine::Ease>(easeType);
        // With frames of 0.06 s the curve is read at 0, 0.4 and 0.8; 0.18 is past the end, and the
        // placement after the loop closes the gap.
        for (float elapsed = 0; elapsed <= kReturnSeconds; elapsed += engine::Time::deltaTime()) {
            if (!tube) break;
            tube->transform().setPosition(from + (to - from) * engine::Easing::evaluateClamped(curve, elapsed / kReturnSeconds));
            co_await engine::NextFrame{};
        }
        if (tube) {
            tube->transform().setPosition(to);
            tube->SetMySpriteRendererOrder(restOrder);
        }
    }
    // Reached on both paths and also when the tube has gone, so the block does not outlast the
    // routine.
    away_ = nullptr;
    UnblockAnimation(kReturnBlock);
}

void Room_J2_TestTubesMinigame::CheckFinish() {
    // Guards the index below, since both lists are read with the same k.
    if (currentMix.size() != finalMix.size()) return;
    for (size_t k = 0; k < currentMix.size(); ++k)
        if (currentMix[k] != finalMix[k]) return;
    Finish();
}

void Room_J2_TestTubesMinigame::OnFinish() {
    // Without their colliders the tubes can no longer be hit by a press.
    for (const engine::Handle<Room_J2_TestTube>& h : sveEpruvete)
        if (Room_J2_TestTube* tube = h.get())
            if (auto* c = tube->gameObject()->getComponent<engine::Collider2D>()) c->setEnabled(false);
    if (engine::GameObject* vessel = emptyPos.get()) vessel->setActive(false);
}

void Room_J2_TestTubesMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
