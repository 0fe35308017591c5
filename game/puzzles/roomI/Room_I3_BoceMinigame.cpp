/*
 * Runs the bottle puzzle from a fixed table of moves instead of computing pours. A press picks up
 * an object, holds drag it if it is movable, and the release looks for a target in reach and
 * applies the matching row. Litres change at once, while pictures, animation clean-up and the
 * check for the finish follow through timed calls. Unsolvable searches the same table through
 * MoveFor, so a changed row affects both play and that search.
 */
#include "game/puzzles/roomI/Room_I3_BoceMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/room/input/InputManager.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <set>

namespace game {

namespace {

using Tip = Room_I3_Boca::Tip;
// The press and the matching unblocks must use the same key.
constexpr const char* kPressBlock = "press";
// Before a move it accepts whatever the target holds; after one it leaves the target's litres
// alone. Real amounts are not negative, so -1 cannot be mistaken for one.
constexpr int kAny = -1;

// Each row reads: held kind, target kind, held litres accepted, target litres required, held
// litres after, target litres after, reaction, poured. The third row tops up a 5-litre bottle
// holding 4 from a full 4-litre one, leaving 3 and 5. The last row is the one not poured: it
// changes the litres with no hiding, input pause or check for the finish.
const Room_I3_BoceMinigame::Move kMoves[] = {
    {Tip::cetiri, Tip::Slavina, {0, 3}, kAny, 4, kAny, "cetirislavina", true},
    {Tip::cetiri, Tip::pet, {4}, 0, 0, 4, "cetiripetprazna", true},
    {Tip::cetiri, Tip::pet, {4}, 4, 3, 5, "cetiripetpuna", true},
    {Tip::cetiri, Tip::sedam, {4}, 3, 0, 7, "cetirisedamtri", true},
    {Tip::cetiri, Tip::sedam, {4}, 0, 0, 4, "cetirisedamprazna", true},
    {Tip::cetiri, Tip::sedam, {3}, 4, 0, 7, "trisedamcetiri", true},
    {Tip::cetiri, Tip::sedam, {3}, 0, 0, 3, "trisedamprazna", true},
    {Tip::pet, Tip::sedam, {4}, 0, 0, 4, "cetiripetsedamprazna", true},
    {Tip::pet, Tip::sedam, {5}, 0, 0, 5, "petsedamprazna", true},
    {Tip::pet, Tip::Slavina, {0}, kAny, 5, kAny, "petslavina", true},
    {Tip::pet, Tip::Slavina, {4}, kAny, 5, kAny, "", false},
};

} // namespace

// Returns the first row that fits, or null when the pair and amounts allow no move. The pointer is
// into the static table and stays valid.
const Room_I3_BoceMinigame::Move* Room_I3_BoceMinigame::MoveFor(Tip held, int heldLitres, Tip target,
                                                                int targetLitres) {
    for (const Move& m : kMoves) {
        if (m.held != held || m.target != target) continue;
        if (std::find(m.heldBefore.begin(), m.heldBefore.end(), heldLitres) == m.heldBefore.end()) continue;
        if (m.targetBefore != kAny && m.targetBefore != targetLitres) continue;
        return &m;
    }
    return nullptr;
}

void Room_I3_BoceMinigame::awake() {
    for (const auto& h : sveBoce) {
        Room_I3_Boca* b = h.get();
        if (!b || !b->isBottle()) continue;
        const int capacity = Room_I3_Boca::Capacity(b->tip);
        if (b->trenutnoLitara < 0 || b->trenutnoLitara > capacity) {
            puzzle::report(actualMiniGameID, b->gameObject(),
                           "starts with " + std::to_string(b->trenutnoLitara) + " litres in a bottle of " +
                               std::to_string(capacity));
            // The amount is corrected before the picture is drawn, so QuantityAdjust below shows a
            // level the bottle can hold.
            b->trenutnoLitara = std::clamp(b->trenutnoLitara, 0, capacity);
        }
        // This is only reported; an amount without a picture simply shows none.
        if (static_cast<int>(b->tecnost.size()) < capacity)
            puzzle::report(actualMiniGameID, b->gameObject(),
                           "has " + std::to_string(b->tecnost.size()) + " fill pictures for " +
                               std::to_string(capacity) + " litres");
        b->QuantityAdjust();
    }
    OnceFinishedController::awake();
}

std::string Room_I3_BoceMinigame::Unsolvable() const {
    const Room_I3_Boca* judged = finalnaBoca.get();
    if (!judged) return "it has no judged bottle";
    // Of the three bottle sizes only the 7-litre one passes.
    if (Room_I3_Boca::Capacity(judged->tip) < kWanted) return "the judged bottle cannot hold 7 litres";
    std::vector<Room_I3_Boca*> all;
    for (size_t k = 0; k < sveBoce.size(); ++k) {
        if (!sveBoce[k].get()) return "object " + std::to_string(k) + " of the bottles is missing";
        all.push_back(sveBoce[k].get());
    }
    const auto judgedAt = std::find(all.begin(), all.end(), judged);
    if (judgedAt == all.end()) return "the judged bottle is not one of the bottles";
    const size_t j = static_cast<size_t>(judgedAt - all.begin());
    const bool hasReset = std::any_of(all.begin(), all.end(), [](const Room_I3_Boca* b) { return b->tip == Tip::Reset; });

    // Every state the moves reach from the start litres; the judged bottle
    // is looked at only after a poured move, as the game does.
    std::vector<int> start;
    // A state has one amount per object, in the order of `sveBoce`. The tap and the reset button
    // have capacity 0 and so stay at 0 here.
    for (const Room_I3_Boca* b : all) start.push_back(std::clamp(b->trenutnoLitara, 0, Room_I3_Boca::Capacity(b->tip)));
    std::set<std::vector<int>> seen{start};
    std::queue<std::vector<int>> open;
    open.push(start);
    while (!open.empty()) {
        // Copied, not referenced, because pop destroys the front element.
        const std::vector<int> state = open.front();
        open.pop();
        auto visit = [&](std::vector<int> next) {
            // A state is queued only when first seen. The amounts come from the start, zero or the
            // table, so the set is finite and the search ends.
            if (seen.insert(next).second) open.push(std::move(next));
        };
        // Pressing reset is a move as well and leads to the all-zero state.
        if (hasReset) visit(std::vector<int>(state.size(), 0));
        for (size_t t = 0; t < all.size(); ++t) {
            if (!all[t]->isMovable()) continue;
            for (size_t o = 0; o < all.size(); ++o) {
                if (o == t) continue;
                const Move* m = MoveFor(all[t]->tip, state[t], all[o]->tip, state[o]);
                if (!m) continue;
                std::vector<int> next = state;
                next[t] = m->heldAfter;
                if (m->targetAfter != kAny) next[o] = m->targetAfter;
                // From empty, one way through is: fill the 4, pour it into the 5, refill the 4,
                // top up the 5 to leave 3, pour those 3 into the 7, refill the 4 and pour it in, 3
                // + 4 = 7.
                if (m->poured && next[j] == kWanted) return {};
                // Matches CheckFinish, which empties everything when the judged bottle exceeds the
                // goal.
                if (m->poured && next[j] > kWanted) next.assign(next.size(), 0);
                visit(std::move(next));
            }
        }
    }
    return "no moves bring the judged bottle to 7 litres";
}

void Room_I3_BoceMinigame::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // A bottle held as the close-up shuts goes back to its place.
    if (Room_I3_Boca* b = tempBoca_.get()) b->transform().setLocalPosition(tempStartPosition_);
    tempBoca_ = nullptr;
    if (engine::GameObject* pressed = resetPress.get()) pressed->setActive(false);
    // The release may not come once the controller is disabled, so the block set by the press is
    // lifted here too.
    UnblockAnimation(kPressBlock);
}

void Room_I3_BoceMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    tempBoca_ = o ? o->getComponent<Room_I3_Boca>() : nullptr;
    Room_I3_Boca* b = tempBoca_.get();
    if (!b) return;
    tempStartPosition_ = b->transform().localPosition();
    drag_.begin(b->transform().position(), screenPos);
    puzzle::fire("piecePress");
    BlockAnimation(kPressBlock);
    if (b->tip == Tip::Reset)
        if (engine::GameObject* pressed = resetPress.get()) pressed->setActive(true);
}

void Room_I3_BoceMinigame::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (solved()) return;
    Room_I3_Boca* b = tempBoca_.get();
    // The 7-litre bottle, the tap and the reset button can be pressed but stay in place.
    if (b && b->isMovable()) b->transform().setPosition(drag_.follow(screenPos, transform().position()));
}

void Room_I3_BoceMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    // Comes before the early returns, so the block is lifted even if nothing is held or the puzzle
    // is solved.
    UnblockAnimation(kPressBlock);
    Room_I3_Boca* b = tempBoca_.get();
    tempBoca_ = nullptr;
    if (solved() || !b) return;
    if (engine::GameObject* pressed = resetPress.get()) pressed->setActive(false);
    puzzle::fire("pieceRelease");
    if (b->tip == Tip::Reset) {
        Clear();
        b->transform().setLocalPosition(tempStartPosition_);
        b->QuantityAdjust();
        return;
    }
    // Must run before the bottle goes back, as Pour measures reach from where it was dropped.
    Pour(*b);
    b->transform().setLocalPosition(tempStartPosition_);
}

void Room_I3_BoceMinigame::Pour(Room_I3_Boca& held) {
    const engine::Vec3 at = held.transform().position();
    for (const auto& h : sveBoce) {
        Room_I3_Boca* target = h.get();
        if (!target || target == &held) continue;
        const engine::Vec3 p = target->transform().position();
        // Distance is measured in x and y alone, and exactly `kTargetReach` is already too far.
        if (std::hypot(p.x - at.x, p.y - at.y) >= kTargetReach) continue;
        // The first object in reach, in list order, is the one tried. If no row fits, the litres
        // stay and the search still ends there.
        if (const Move* m = MoveFor(held.tip, held.trenutnoLitara, target->tip, target->trenutnoLitara)) {
            held.trenutnoLitara = m->heldAfter;
            if (m->targetAfter != kAny) target->trenutnoLitara = m->targetAfter;
            puzzle::fire(m->reaction);
            if (m->poured) AnimationInProgress(held);
        }
        // The pictures wait for the length of the pour, so the new levels appear when the held
        // bottle is shown again.
        held.invoke("QuantityAdjust", kPourSeconds);
        target->invoke("QuantityAdjust", kPourSeconds);
        return;
    }
}

// The hiding, the animations and the input pause share one duration, so they end together. The
// check for the finish has its own delay.
void Room_I3_BoceMinigame::AnimationInProgress(Room_I3_Boca& held) {
    held.HideForSeconds(kPourSeconds);
    invoke("DisableAnimations", kPourSeconds);
    if (InputManager* input = InputManager::instance.get()) input->DisableInputsForDuration(kPourSeconds);
    invoke("CheckFinish", kCheckSeconds);
}

void Room_I3_BoceMinigame::DisableAnimations() {
    for (const auto& h : spineAnimations)
        if (engine::GameObject* o = h.get()) o->setActive(false);
}

// Zeroes every listed object, and QuantityAdjust then hides the fill pictures of the bottles at
// once, without the pour delay.
void Room_I3_BoceMinigame::Clear() {
    for (const auto& h : sveBoce)
        if (Room_I3_Boca* b = h.get()) {
            b->trenutnoLitara = 0;
            b->QuantityAdjust();
        }
}

void Room_I3_BoceMinigame::CheckFinish() {
    const Room_I3_Boca* judged = finalnaBoca.get();
    // The call is delayed, so the puzzle may have been solved, by a skip for instance, since it
    // was scheduled.
    if (!judged || solved()) return;
    if (judged->trenutnoLitara == kWanted) Finish();
    else if (judged->trenutnoLitara > kWanted) Clear();
}

// Finishes whatever the bottles hold and leaves their litres as they are.
void Room_I3_BoceMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

} // namespace game
