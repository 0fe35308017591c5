#pragma once
// Stacked blocks: a tap on a stack with a block selects it (its top block
// takes `selectColor`); a tap on the same stack again clears the selection,
// a tap on another stack with room moves the top block there: lifted to the
// height of `emptyPosUp`, carried over the target and dropped kStepHeight
// above the target's top block (or at the height of `emptyPos` on an empty
// stack), kPhaseSeconds each, the back button blocked ("SwapPieces") and
// presses refused meanwhile. A tap on a full stack keeps the selection.
// After each move the puzzle is solved when target point i of `finalPoints`
// holds (radius kPointRadius on `puzzleMask`) a block of symbol i + 1. A
// skip finishes with the blocks where they are. A close-up shut during a
// move ends the move where it was going.
// At wake the stacks are searched for moves to the targets; data without
// one (no targets, an overfull stack, a block in two stacks, no room to
// move) is reported with the board's path.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/stacks/BlockStack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class StackedBlocksMinigame : public OnceFinishedController {
public:
    static constexpr float kPhaseSeconds = 0.15f;
    static constexpr float kStepHeight = 1.288f;
    static constexpr float kPointRadius = 0.1f;
    static constexpr int kMovingOrder = 106;
    static constexpr int kRestingOrder = 105;
    static constexpr const char* kMoveBlock = "SwapPieces";
    static constexpr size_t kSearchLimit = 100000; // arrangements searched at wake

    StackedBlocksMinigame() { actualMiniGameID = "StackedBlocksMinigame"; }

    std::vector<engine::Handle<engine::GameObject>> finalPoints;
    std::vector<engine::Handle<BlockStack>> stacks;
    engine::Color selectColor{0, 1, 0, 1};
    int puzzleMask = 0;
    engine::Handle<engine::GameObject> emptyPos;
    engine::Handle<engine::GameObject> emptyPosUp;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void OnControllerDisabled() override;
    void CheckFinish();
    std::string Unsolvable() const override;

    BlockStack* selected() const { return firstPiece_.get(); }
    bool moving() const { return movingBlock_.get() != nullptr; }
    // Where a block dropped on `target` comes to rest.
    engine::Vec3 DropPoint(const BlockStack& target) const;
    using Moves = std::vector<std::pair<size_t, size_t>>; // (from stack, to stack) by index in `stacks`
    // A shortest list of moves from the arrangement now to the targets; none
    // when there is none or the search gave up.
    std::optional<Moves> Solution() const;

private:
    BlockStack* StackOf(engine::GameObject* o) const;
    void StartMove(BlockStack& target);
    engine::Routine SwapPieces();
    void EndMove();

    engine::Handle<BlockStack> firstPiece_;
    engine::Handle<BlockStack> target_;
    engine::Handle<StackBlock> movingBlock_;
    engine::Handle<StackBlock> targetTop_;
    engine::Vec3 dropTo_{};
};

} // namespace game
