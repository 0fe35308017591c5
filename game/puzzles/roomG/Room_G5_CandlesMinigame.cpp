/*
 * Lets the player sort candles by dragging one past others, each exchange swapping the two
 * candles' slot numbers. currentPos is the truth and the position on screen follows it: Holding
 * swaps the numbers, and returnSveca starts a glide that brings a candle to the slot its number
 * names. Glides can overlap, so glides_ counts them and glideRoutines_ keeps their handles for
 * stopping. A glide that ends runs CheckFinish, and one cut short by closing leaves that to the
 * next update.
 */
#include "game/puzzles/roomG/Room_G5_CandlesMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <cmath>
#include <set>

namespace game {

namespace {
constexpr const char* kPressBlock = "press";
constexpr const char* kGlideBlock = "returnSveca";
} // namespace

void Room_G5_CandlesMinigame::awake() {
    easeType = puzzle::checkedEase(easeType, actualMiniGameID, gameObject());
    OnceFinishedController::awake();
}

void Room_G5_CandlesMinigame::update() {
    if (recheck_) {
        recheck_ = false;
        CheckFinish();
    }
    OnceFinishedController::update();
}

std::string Room_G5_CandlesMinigame::Unsolvable() const {
    if (sveSvece.empty()) return "it has no candles";
    // Slots stood on and slots belonged on are gathered apart, so a candle may stand on another's
    // final slot, but no two may share a slot within one set.
    std::set<int> on, own;
    for (size_t k = 0; k < sveSvece.size(); ++k) {
        const Room_G5_Candle* c = sveSvece[k].get();
        if (!c) return "candle " + std::to_string(k) + " is missing";
        // The test for a negative number comes before the cast, which would turn -1 into a huge
        // index.
        for (int slot : {c->currentPos, c->finalPos})
            if (slot < 0 || static_cast<size_t>(slot) >= allPos.size() || !allPos[static_cast<size_t>(slot)].get())
                return "candle " + c->gameObject()->name() + " names slot " + std::to_string(slot) + ", which it has not";
        if (!on.insert(c->currentPos).second)
            return "two candles stand on slot " + std::to_string(c->currentPos);
        if (!own.insert(c->finalPos).second) return "two candles belong on slot " + std::to_string(c->finalPos);
    }
    return {};
}

// Gives the slot's local x and y with z set to 0. Without a usable slot the candle's own position
// is returned, so it stays where it is.
engine::Vec3 Room_G5_CandlesMinigame::SlotOf(const Room_G5_Candle& candle) const {
    const size_t k = static_cast<size_t>(candle.currentPos);
    const engine::GameObject* slot = candle.currentPos >= 0 && k < allPos.size() ? allPos[k].get() : nullptr;
    if (!slot) return candle.transform().localPosition(); // reported at wake
    const engine::Vec3 p = slot->transform().localPosition();
    return {p.x, p.y, 0};
}

void Room_G5_CandlesMinigame::PlaceOnSlots() {
    for (const auto& h : sveSvece)
        if (Room_G5_Candle* c = h.get()) {
            c->transform().setLocalPosition(SlotOf(*c));
            c->SetMySpriteRendererOrder(restOrder);
        }
}

void Room_G5_CandlesMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // Read before glides_ is zeroed below, and joined with the old value so that a check already
    // owed is not lost.
    recheck_ = recheck_ || glides_ > 0;
    for (engine::RoutineHandle& r : glideRoutines_) stopRoutine(r);
    glideRoutines_.clear();
    // Stopped glides do not reach their own decrement, so the count is reset by hand.
    glides_ = 0;
    // The result is not needed: PlaceOnSlots puts the candle from the hand on its slot with the
    // others.
    held_.letGo();
    PlaceOnSlots();
    UnblockAnimation(kPressBlock);
    UnblockAnimation(kGlideBlock);
}

void Room_G5_CandlesMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (tempCor_.isRunning() || solved()) return;
    if (!held_.grab(hit, screenPos, heldOrder)) return;
    puzzle::fire("piecePress");
    BlockAnimation(kPressBlock);
}

void Room_G5_CandlesMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    Room_G5_Candle* dragged = held_.get();
    if (tempCor_.isRunning() || solved() || !dragged) return;
    held_.follow(screenPos, transform().position());
    engine::Vec3 at = dragged->transform().position();
    at.z = 0;
    dragged->transform().setPosition(at);
    for (const auto& h : sveSvece) {
        Room_G5_Candle* other = h.get();
        if (!other || other == dragged || moving()) continue;
        const engine::Vec3 p = other->transform().position();
        if (std::hypot(p.x - at.x, p.y - at.y) >= kSwapReach) continue;
        // If the dragged candle has slot 2 and the other slot 5, the other now glides to 2 while
        // the dragged one stays in the hand and owns 5, where its release will take it. Swapping
        // keeps one candle to a slot.
        std::swap(dragged->currentPos, other->currentPos);
        returnSveca(*other);
    }
}

void Room_G5_CandlesMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (!tempCor_.isRunning() && !solved())
        if (Room_G5_Candle* candle = held_.letGo()) {
            // The goal is the slot the candle owns now, wherever it was dropped. Its handle is
            // kept in tempCor_, which refuses presses until this glide ends.
            tempCor_ = returnSveca(*candle);
            puzzle::fire("pieceRelease");
        }
    UnblockAnimation(kPressBlock); // on every release: a skip during a drag leaves no block held
}

engine::RoutineHandle Room_G5_CandlesMinigame::returnSveca(Room_G5_Candle& candle) {
    // On an inactive object the candle is set on its slot directly, without a glide.
    if (!gameObject()->activeInHierarchy()) {
        candle.transform().setLocalPosition(SlotOf(candle));
        return {};
    }
    ++glides_; // at once: one hold step makes at most one exchange
    engine::RoutineHandle r = startRoutine(glide(&candle), kGlideBlock);
    glideRoutines_.push_back(r);
    return r;
}

engine::Routine Room_G5_CandlesMinigame::glide(engine::Handle<Room_G5_Candle> candle) {
    BlockAnimation(kGlideBlock);
    const engine::Vec3 from = candle->transform().localPosition();
    const engine::Vec3 to = SlotOf(*candle);
    const auto curve = static_cast<engine::Ease>(easeType);
    for (float elapsed = 0; elapsed <= kGlideSeconds; elapsed += engine::Time::deltaTime()) {
        if (!candle) break;
        candle->transform().setLocalPosition(puzzle::lerpClamped(from, to, engine::Easing::evaluateClamped(curve, elapsed / kGlideSeconds)));
        co_await engine::NextFrame{};
    }
    if (candle) {
        // The loop ends on a frame past the glide time, so the exact end is set here.
        candle->transform().setLocalPosition(to);
        candle->SetMySpriteRendererOrder(restOrder);
    }
    // Drops the handles of ended glides, so the list does not grow with each exchange.
    std::erase_if(glideRoutines_, [](const engine::RoutineHandle& r) { return !r.isRunning(); });
    --glides_;
    // Overlapping glides share one block: with two running, the first to end leaves the count at 1
    // and the block held, and the second lifts it.
    if (glides_ == 0) UnblockAnimation(kGlideBlock);
    // An exchange renumbers the dragged candle while it is still in the hand, so all candles may
    // already count as placed. The check is passed over while blockingBugs has an entry.
    if (blockingBugs.empty()) CheckFinish();
}

// Compares slot numbers only; where the candles are on screen plays no part.
void Room_G5_CandlesMinigame::CheckFinish() {
    if (puzzle::every(sveSvece, [](const Room_G5_Candle& c) { return c.onPos(); })) Finish();
}

void Room_G5_CandlesMinigame::OnFinish() {
    for (const auto& h : sveSvece)
        if (Room_G5_Candle* c = h.get()) c->SetColliderEnabled(false);
}

void Room_G5_CandlesMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

} // namespace game
