#pragma once
// Sliding blocks: each block slides along its own axis, one cell per step,
// through free cells, until the main block stands on the exit cell (the
// first of `allTriggers`). A pressed block steps each time the pointer has
// travelled `dragRange` screen pixels (x0.75 on 4:3 screens) from where the
// step's drag began: right, left, up, down tested in that order. A step is
// taken when every probe point of the block, moved one step on, lies over a
// cell (radius 0.2) that no other block covers (radius 0.15 about the cell);
// a refused step is tried again at every hold. An applied step fires one of
// "MovePiece1", "MovePiece2", "MovePiece3" at random and slides the block in
// `time` seconds with "MovePieceCor" blocked; the next step's drag begins
// where the pointer is as the slide starts, and presses and holds wait for
// the slide. The solve test runs at the end of each slide. A skip hides
// `originalPuzzlePieces`, shows `skipPuzzlePieces` and finishes. A close-up
// shut during a slide ends it where it was going.
// At wake the blocks (the SlidingBlocks below the board) are searched for a
// way to the exit; data without one (no exit, no main block, blocks off the
// cells or locked in) is reported with the board's path.

#include "game/puzzles/blocks/SlidingBlock.h"
#include "game/puzzles/designs/OnceFinishedController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/util/Random.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class SlidingBlocksBoard : public OnceFinishedController {
public:
    static constexpr float kCellRadius = 0.15f;
    static constexpr float kProbeRadius = 0.2f;
    static constexpr size_t kSearchLimit = 200000; // arrangements searched at wake

    SlidingBlocksBoard();

    std::vector<engine::Handle<engine::GameObject>> allTriggers;
    engine::Handle<engine::GameObject> originalPuzzlePieces;
    engine::Handle<engine::GameObject> skipPuzzlePieces;
    float dragRange = 60;
    float time = 0.06f;

    void start() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void OnControllerDisabled() override;
    void CheckFinish();
    std::string Unsolvable() const override;

    // The block a cell shows covering it, or null.
    SlidingBlock* BlockOver(const engine::GameObject& cell) const;
    // Whether `block` may take one step of `offset` (world units).
    bool CanMove(const SlidingBlock& block, engine::Vec3 offset) const;
    // The blocks below the board.
    std::vector<SlidingBlock*> Blocks() const;
    using Steps = std::vector<std::pair<size_t, int>>; // (block, direction) in turn
    // A block as the search sees it: its probe points and one step along its
    // axis (world units).
    struct Shape {
        std::vector<engine::Vec3> probes;
        engine::Vec3 step{};
        bool main = false;
        bool horizontal = false;
    };
    // A shortest list of steps from the arrangement now to the main block on
    // the exit; none when there is no way or the search gave up.
    std::optional<Steps> Solution() const;
    // The same search over cell positions (the exit first) and block shapes.
    static std::optional<Steps> Search(const std::vector<engine::Vec3>& cells, const std::vector<Shape>& blocks);
    bool sliding() const { return slidingBlock_.get() != nullptr; }

private:
    void MovePiece(int direction);
    engine::Routine Slide();
    void EndSlide();

    engine::Handle<SlidingBlock> pressed_;
    engine::Handle<SlidingBlock> slidingBlock_;
    engine::Vec3 slideFrom_{};
    engine::Vec3 slideTo_{};
    engine::Vec2 startDragPos_{};
    engine::Vec2 lastMousePos_{};
    bool pieceDraging_ = false;
    engine::Random random_;
};

} // namespace game
