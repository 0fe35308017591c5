/*
 * Turns taps into moves of blocks between stacks and tests the board after each move. Pressed
 * takes the first stack as source and the next as target; StartMove records the move in handles
 * that SwapPieces animates and EndMove completes. The lists of the stacks change only in EndMove,
 * whether the animation ran out or was cut short. Solution works on copied symbols and leaves the
 * scene alone; Unsolvable uses it to judge the data.
 */
#include "game/puzzles/stacks/StackedBlocksMinigame.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>

namespace game {

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};

engine::Vec3 positionOf(const engine::GameObject& o) { return o.transform().position(); }
} // namespace

// Gives null for an object that is neither a stack nor a block listed in one, and Pressed ignores
// that tap.
BlockStack* StackedBlocksMinigame::StackOf(engine::GameObject* o) const {
    if (!o) return nullptr;
    if (BlockStack* stack = o->getComponent<BlockStack>()) return stack;
    // a press that reached a block counts for the stack holding it
    if (const StackBlock* block = o->getComponent<StackBlock>())
        for (const auto& h : stacks)
            if (BlockStack* stack = h.get())
                for (const auto& b : stack->myPieces)
                    if (b.get() == block) return stack;
    return nullptr;
}

void StackedBlocksMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    BlockStack* stack = StackOf(hit.gameObject());
    // firstPiece_ stays set as the source during a move, so a tap let through here could clear it
    // and EndMove would no longer transfer the block.
    if (!stack || moving()) return;
    if (BlockStack* first = firstPiece_.get()) {
        if (stack == first) {
            first->SetFirstLight(kWhite);
            firstPiece_ = nullptr;
        } else if (stack->hasRoomForBlock()) {
            StartMove(*stack);
        }
        return;
    }
    if (!stack->hasABlock()) return;
    firstPiece_ = stack;
    stack->SetFirstLight(selectColor);
}

engine::Vec3 StackedBlocksMinigame::DropPoint(const BlockStack& target) const {
    // A top block at y 2 gives a drop height of 2 + 1.288 = 3.288.
    if (const StackBlock* top = target.getFirstBlock()) return positionOf(*top->gameObject()) + engine::Vec3{0, kStepHeight, 0};
    const engine::Vec3 at = positionOf(*target.gameObject());
    const float y = emptyPos.get() ? positionOf(*emptyPos.get()).y : at.y;
    // emptyPos lends only its height; x and z stay the stack's own, so one marker serves all empty
    // stacks.
    return {at.x, y, at.z};
}

void StackedBlocksMinigame::StartMove(BlockStack& target) {
    BlockStack* first = firstPiece_.get();
    StackBlock* block = first ? first->getFirstBlock() : nullptr;
    if (!block) return;
    // These handles and dropTo_ describe the whole move, so EndMove can complete it without the
    // routine. The target's top is read before the new block joins the list.
    target_ = &target;
    movingBlock_ = block;
    targetTop_ = target.getFirstBlock();
    dropTo_ = DropPoint(target);
    BlockAnimation(kMoveBlock);
    block->SetSortingIndex(kMovingOrder);
    if (StackBlock* top = targetTop_.get()) top->SetSortingIndex(kMovingOrder);
    startRoutine(SwapPieces(), kMoveBlock);
}

engine::Routine StackedBlocksMinigame::SwapPieces() {
    engine::GameObject* block = movingBlock_->gameObject();
    const engine::Vec3 from = positionOf(*block);
    const float up = emptyPosUp.get() ? positionOf(*emptyPosUp.get()).y : from.y + kStepHeight;
    const StackBlock* top = targetTop_.get();
    const engine::Vec3 over = top ? positionOf(*top->gameObject()) : positionOf(*target_->gameObject());
    // Lift, carry, drop: the first two ends share the height `up`, which keeps the carry level.
    const engine::Vec3 ends[] = {{from.x, up, from.z}, {over.x, up, over.z}, dropTo_};
    for (const engine::Vec3& end : ends) {
        const engine::Vec3 start = positionOf(*block);
        float t = 0;
        while (t <= kPhaseSeconds) {
            // With frames of 0.06 s, t runs 0.06, 0.12, 0.18, or shares of 0.4, 0.8 and 1.2. The
            // last step overshoots, hence the clamp and the exact placing after the loop.
            t += engine::Time::deltaTime();
            block->transform().setPosition(puzzle::lerpClamped(start, end, t / kPhaseSeconds));
            co_await engine::NextFrame{};
        }
        block->transform().setPosition(end);
    }
    EndMove();
}

// Reached from SwapPieces after the last phase or from OnControllerDisabled at any point of the
// move, so it sets the final position itself.
void StackedBlocksMinigame::EndMove() {
    StackBlock* block = movingBlock_.get();
    BlockStack* from = firstPiece_.get();
    BlockStack* to = target_.get();
    if (block) {
        block->transform().setPosition(dropTo_);
        block->SetSpriteColor(kWhite);
        block->SetSortingIndex(kRestingOrder);
    }
    if (StackBlock* top = targetTop_.get()) top->SetSortingIndex(kRestingOrder);
    if (from && to && block) {
        auto& pieces = from->myPieces;
        pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [&](const auto& h) { return h.get() == block; }),
                     pieces.end());
        // The front of myPieces is the top of the stack; appended at the back, the block would
        // count as the lowest one.
        to->myPieces.insert(to->myPieces.begin(), engine::Handle<StackBlock>(block));
    }
    // Cleared before CheckFinish, so moving() is false again and the source no longer counts as
    // selected.
    firstPiece_ = nullptr;
    target_ = nullptr;
    movingBlock_ = nullptr;
    targetTop_ = nullptr;
    UnblockAnimation(kMoveBlock);
    CheckFinish();
}

void StackedBlocksMinigame::OnControllerDisabled() {
    if (moving()) {
        // Stopped first, or the routine would go on moving the block and end the move a second
        // time.
        stopRoutine(kMoveBlock);
        EndMove();
    }
    OnceFinishedController::OnControllerDisabled();
}

// Looks at colliders in the scene, not at myPieces, so the moved block must already be in place.
// With three points, points 0, 1 and 2 need symbols 1, 2 and 3.
void StackedBlocksMinigame::CheckFinish() {
    if (finalPoints.empty()) return;
    for (size_t i = 0; i < finalPoints.size(); ++i) {
        const engine::GameObject* point = finalPoints[i].get();
        if (!point) return;
        const engine::Vec3 at = positionOf(*point);
        engine::Collider2D* c =
            engine::Physics2D::overlapCircle({at.x, at.y}, kPointRadius, static_cast<uint32_t>(puzzleMask));
        const StackBlock* block = c ? c->gameObject()->getComponent<StackBlock>() : nullptr;
        if (!block || block->symbolID != static_cast<int>(i) + 1) return;
    }
    Finish();
}

void StackedBlocksMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

// Searches breadth first, so the first arrangement that passes `done` took the fewest moves. A
// board already solved gives an empty list, which still counts as a solution, unlike nullopt.
std::optional<StackedBlocksMinigame::Moves> StackedBlocksMinigame::Solution() const {
    using State = std::vector<std::vector<int>>; // by stack, its symbols from the bottom up
    State start;
    std::vector<engine::Vec3> bases;
    const float baseY = emptyPos.get() ? positionOf(*emptyPos.get()).y : 0;
    for (const auto& h : stacks) {
        const BlockStack* stack = h.get();
        if (!stack) return std::nullopt;
        std::vector<int> symbols;
        // Read backwards because myPieces starts at the top; the top then comes last, and a move
        // is one pop_back and one push_back.
        for (auto it = stack->myPieces.rbegin(); it != stack->myPieces.rend(); ++it) {
            if (!it->get()) return std::nullopt;
            symbols.push_back((*it)->symbolID);
        }
        start.push_back(symbols);
        bases.push_back(positionOf(*stack->gameObject()));
    }
    // each target point as the (stack, level) place it lies on
    std::vector<std::pair<size_t, size_t>> places;
    for (const auto& h : finalPoints) {
        if (!h.get()) return std::nullopt;
        const engine::Vec3 at = positionOf(*h.get());
        // With baseY 0, a point at y 2.576 gives 2.576 / 1.288 = level 2, the third block from the
        // bottom.
        const float level = (at.y - baseY) / kStepHeight;
        const long rounded = std::lround(level);
        size_t stack = bases.size();
        for (size_t s = 0; s < bases.size(); ++s)
            if (std::abs(bases[s].x - at.x) < kStepHeight / 2) stack = s;
        if (stack == bases.size() || rounded < 0 || std::abs(level - static_cast<float>(rounded)) > 0.5f)
            return std::nullopt;
        places.emplace_back(stack, static_cast<size_t>(rounded));
    }
    const auto done = [&](const State& s) {
        for (size_t i = 0; i < places.size(); ++i) {
            const auto& [stack, level] = places[i];
            // The size test comes first, as a stack may be lower than the level asked for.
            if (level >= s[stack].size() || s[stack][level] != static_cast<int>(i) + 1) return false;
        }
        return true;
    };
    // Maps each arrangement found to the one before it and the move between them; walking back to
    // `start` rebuilds the list of moves.
    std::map<State, std::pair<State, std::pair<size_t, size_t>>> came{{start, {start, {0, 0}}}};
    std::deque<State> open{start};
    while (!open.empty() && came.size() < kSearchLimit) {
        const State s = open.front();
        open.pop_front();
        if (done(s)) {
            Moves moves;
            for (State at = s; at != start; at = came.at(at).first) moves.insert(moves.begin(), came.at(at).second);
            return moves;
        }
        for (size_t a = 0; a < s.size(); ++a) {
            if (s[a].empty()) continue;
            for (size_t b = 0; b < s.size(); ++b) {
                if (a == b || s[b].size() >= BlockStack::kCapacity) continue;
                State next = s;
                next[b].push_back(next[a].back());
                next[a].pop_back();
                // An arrangement found before is not entered again, so it keeps its shorter route
                // and the search cannot go in circles.
                if (came.emplace(next, std::pair{s, std::pair{a, b}}).second) open.push_back(next);
            }
        }
    }
    return std::nullopt;
}

std::string StackedBlocksMinigame::Unsolvable() const {
    if (finalPoints.empty()) return "it has no target points";
    if (stacks.size() < 2) return "it needs two stacks at least";
    std::set<const StackBlock*> seen;
    for (size_t k = 0; k < stacks.size(); ++k) {
        const BlockStack* stack = stacks[k].get();
        if (!stack) return "stack " + std::to_string(k) + " is missing";
        if (stack->myPieces.size() > BlockStack::kCapacity)
            return "stack " + std::to_string(k) + " holds more than " + std::to_string(BlockStack::kCapacity) + " blocks";
        // `seen` spans all stacks, so a block listed again in the same stack or another one is
        // caught.
        for (const auto& b : stack->myPieces)
            if (!seen.insert(b.get()).second) return "a block of stack " + std::to_string(k) + " is missing or in two stacks";
    }
    if (!Solution()) return "no moves bring the symbols to the target points";
    return {};
}

} // namespace game
