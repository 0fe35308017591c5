/*
 * Turns a drag into single steps of one block, and can search the same board for a way to the
 * exit. A hold that has gone far enough calls MovePiece, which asks CanMove and starts Slide;
 * Slide ends with EndSlide and then the finish test. While a slide runs, slidingBlock_ and
 * pieceDraging_ turn away further steps, so whatever ends a slide has to clear both and lift the
 * animation block. The search works on cell centres and step counts and moves nothing.
 */
#include "game/puzzles/blocks/SlidingBlocksBoard.h"

#include "engine/core/Time.h"
#include "game/analytics/EventLoggingController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <set>

namespace game {

namespace {
constexpr const char* kSlideBlock = "MovePieceCor";
constexpr const char* kMoveReactions[] = {"MovePiece1", "MovePiece2", "MovePiece3"};

// Depth is ignored, so blocks and cells may lie at different z.
float distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
} // namespace

SlidingBlocksBoard::SlidingBlocksBoard() : OnceFinishedController("Finish"), random_(engine::Random::fromTime()) {
    actualMiniGameID = "SlidingBlocksBoard";
}

void SlidingBlocksBoard::start() {
    const ZoomZoneController* zoom = ZoomZoneController::instance.get();
    // Scales the field in place: 60 becomes 45, and a second call would shrink it again.
    if (zoom && zoom->isFourThree()) dragRange *= 0.75f;
}

void SlidingBlocksBoard::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || sliding()) return;
    engine::GameObject* o = hit.gameObject();
    pressed_ = o ? o->getComponent<SlidingBlock>() : nullptr;
    if (pressed_.get()) startDragPos_ = screenPos;
}

void SlidingBlocksBoard::Holding(engine::Vec2 screenPos) {
    MiniGameInputController::Holding(screenPos);
    if (solved() || sliding() || !pressed_.get() || pieceDraging_) return;
    const engine::Vec2 travel = screenPos - startDragPos_;
    // Stored before the steps are tried, because Slide takes it as the origin of the next drag.
    lastMousePos_ = screenPos;
    // These tests are not exclusive. With a travel of (70, 65) and a range of 60, an upright block
    // gets a zero offset for direction 0 and then moves on direction 2. Once one step is taken,
    // pieceDraging_ makes the later calls return.
    if (travel.x > dragRange) MovePiece(0);
    if (travel.x < -dragRange) MovePiece(1);
    if (travel.y > dragRange) MovePiece(2);
    if (travel.y < -dragRange) MovePiece(3);
}

void SlidingBlocksBoard::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    pressed_ = nullptr;
}

void SlidingBlocksBoard::MovePiece(int direction) {
    SlidingBlock* block = pressed_.get();
    if (!block || pieceDraging_) return;
    const engine::Vec3 offset = block->StepOffset(direction);
    if ((offset.x == 0 && offset.y == 0) || !CanMove(*block, offset)) return;
    // From here until EndSlide no other step can start; slidingBlock_, set below, makes sliding()
    // true for presses and holds.
    pieceDraging_ = true;
    puzzle::fire(kMoveReactions[random_.range(0, 3)]);
    slidingBlock_ = block;
    slideFrom_ = block->transform().position();
    slideTo_ = slideFrom_ + offset;
    startRoutine(Slide(), "Slide");
}

engine::Routine SlidingBlocksBoard::Slide() {
    BlockAnimation(kSlideBlock);
    startDragPos_ = lastMousePos_;
    // With a time of 0.06 and frames of 0.025 the block is drawn at 0, 0.42 and 0.83 of the way,
    // then the loop ends and EndSlide sets the exact end. A time of 0 gives one frame at the end
    // position.
    for (float elapsed = 0; elapsed <= time; elapsed += engine::Time::deltaTime()) {
        SlidingBlock* block = slidingBlock_.get();
        // A block that is gone ends the loop but not the routine, so the flags and the animation
        // block are still cleared below.
        if (!block) break;
        const float f = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
        block->transform().setPosition(slideFrom_ + (slideTo_ - slideFrom_) * f);
        co_await engine::NextFrame{};
    }
    // The block must stand at its end position before the finish test looks for it over the exit.
    EndSlide();
    CheckFinish();
    UnblockAnimation(kSlideBlock);
}

void SlidingBlocksBoard::EndSlide() {
    if (SlidingBlock* block = slidingBlock_.get()) block->transform().setPosition(slideTo_);
    slidingBlock_ = nullptr;
    pieceDraging_ = false;
}

void SlidingBlocksBoard::OnControllerDisabled() {
    // Does the closing work of Slide at once. A routine cut short without it would leave
    // pieceDraging_ set and the animation block in force, and no later hold could move a block.
    if (sliding()) {
        EndSlide();
        UnblockAnimation(kSlideBlock);
    }
    pressed_ = nullptr;
    OnceFinishedController::OnControllerDisabled();
}

SlidingBlock* SlidingBlocksBoard::BlockOver(const engine::GameObject& cell) const {
    const engine::Vec3 at = cell.transform().position();
    for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll({at.x, at.y}, kCellRadius, ~0u))
        if (SlidingBlock* block = c->gameObject()->getComponent<SlidingBlock>()) return block;
    return nullptr;
}

bool SlidingBlocksBoard::CanMove(const SlidingBlock& block, engine::Vec3 offset) const {
    std::set<const engine::GameObject*> cells;
    for (const auto& h : allTriggers)
        if (h.get()) cells.insert(h.get());
    // Each probe point must find a cell, and one covered cell within its radius is enough to
    // refuse the step. The block itself does not count as cover, since a block three cells long
    // still stands on two of its three target cells.
    for (const engine::Vec3 point : block.ProbePoints()) {
        const engine::Vec3 probe = point + offset;
        bool onCell = false;
        for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll({probe.x, probe.y}, kProbeRadius, ~0u)) {
            if (!cells.count(c->gameObject())) continue;
            const SlidingBlock* over = BlockOver(*c->gameObject());
            if (over && over != &block) return false;
            onCell = true;
        }
        if (!onCell) return false;
    }
    return true;
}

void SlidingBlocksBoard::CheckFinish() {
    const engine::GameObject* exit = allTriggers.empty() ? nullptr : allTriggers.front().get();
    const SlidingBlock* over = exit ? BlockOver(*exit) : nullptr;
    if (!over || !over->mainPiece) return;
    if (EventLoggingController* analytics = EventLoggingController::instance.get()) analytics->LogMiniGameState(actualMiniGameID, "completed");
    Finish();
}

void SlidingBlocksBoard::MiniGameSkipped() {
    if (finished()) return;
    SkipToSolvedPicture(originalPuzzlePieces.get(), skipPuzzlePieces.get());
}

std::vector<SlidingBlock*> SlidingBlocksBoard::Blocks() const {
    return gameObject()->getComponentsInChildren<SlidingBlock>(true);
}

std::optional<SlidingBlocksBoard::Steps> SlidingBlocksBoard::Solution() const {
    std::vector<engine::Vec3> cells;
    // A missing cell keeps its slot, far from any block, so the indices stay in line and index 0
    // remains the exit.
    for (const auto& h : allTriggers) cells.push_back(h.get() ? h->transform().position() : engine::Vec3{1e9f, 1e9f, 0});
    std::vector<Shape> shapes;
    for (const SlidingBlock* b : Blocks())
        shapes.push_back({b->ProbePoints(), b->StepOffset(b->horizontal ? 0 : 2), b->mainPiece, b->horizontal});
    return Search(cells, shapes);
}

// Breadth-first search. An arrangement is one step count per block, relative to the start: {0, -1,
// 2} has block 1 one step back and block 2 two steps forward. Arrangements leave the queue in
// order of their distance from the start, so the first one that reaches the exit gives a shortest
// list.
std::optional<SlidingBlocksBoard::Steps> SlidingBlocksBoard::Search(const std::vector<engine::Vec3>& cells,
                                                                    const std::vector<Shape>& blocks) {
    auto cellAt = [&](engine::Vec3 p) {
        for (size_t c = 0; c < cells.size(); ++c)
            if (distance(cells[c], p) <= kProbeRadius) return static_cast<int>(c);
        return -1;
    };
    // A block at `n` steps along its axis covers these cells (none: it would stand off the board).
    auto covers = [&](size_t b, int n) {
        std::vector<int> out;
        for (const engine::Vec3 p : blocks[b].probes) {
            const int c = cellAt(p + blocks[b].step * static_cast<float>(n));
            // One point off the cells voids the whole placement, so callers can take an empty list
            // as not allowed.
            if (c < 0) return std::vector<int>{};
            out.push_back(c);
        }
        return out;
    };
    using State = std::vector<int>;
    const State start(blocks.size(), 0);
    for (size_t b = 0; b < blocks.size(); ++b)
        if (covers(b, 0).empty()) return std::nullopt; // a block stands off the cells
    auto reached = [&](const State& s) {
        for (size_t b = 0; b < blocks.size(); ++b)
            if (blocks[b].main) {
                const std::vector<int> c = covers(b, s[b]);
                if (std::find(c.begin(), c.end(), 0) != c.end()) return true;
            }
        return false;
    };
    // Serves both as the record of arrangements seen and as the link back: each entry holds the
    // arrangement before it and the step between them.
    std::map<State, std::pair<State, std::pair<size_t, int>>> from{{start, {start, {0, 0}}}};
    std::queue<State> open;
    open.push(start);
    // The limit counts arrangements found, not those taken from the queue. Giving up returns the
    // same empty result as a board without a way.
    while (!open.empty() && from.size() < kSearchLimit) {
        const State s = open.front();
        open.pop();
        if (reached(s)) {
            Steps steps;
            // The links run from the exit back to the start, so the steps are collected last first
            // and then reversed.
            for (State at = s; at != start; at = from[at].first) steps.push_back(from[at].second);
            std::reverse(steps.begin(), steps.end());
            return steps;
        }
        std::set<int> taken;
        for (size_t b = 0; b < blocks.size(); ++b)
            for (int c : covers(b, s[b])) taken.insert(c);
        for (size_t b = 0; b < blocks.size(); ++b) {
            const std::vector<int> own = covers(b, s[b]);
            for (int way : {1, -1}) {
                const std::vector<int> next = covers(b, s[b] + way);
                if (next.empty()) continue;
                bool free = true;
                // A cell is free when nobody covers it or the block itself does: going from cells
                // 4 and 5 to 5 and 6, only 6 has to be empty.
                for (int c : next)
                    free = free && (!taken.count(c) || std::find(own.begin(), own.end(), c) != own.end());
                if (!free) continue;
                State t = s;
                t[b] += way;
                const int direction = blocks[b].horizontal ? (way > 0 ? 0 : 1) : (way > 0 ? 2 : 3);
                // An arrangement already seen keeps its first entry, which came by a route at
                // least as short.
                if (from.emplace(t, std::pair{s, std::pair{b, direction}}).second) open.push(t);
            }
        }
    }
    return std::nullopt;
}

std::string SlidingBlocksBoard::Unsolvable() const {
    // The simple causes are tested first because Solution returns the same empty result for them
    // and could not say which one applies.
    if (allTriggers.empty() || !allTriggers.front().get()) return "there is no exit cell";
    const std::vector<SlidingBlock*> blocks = Blocks();
    if (std::none_of(blocks.begin(), blocks.end(), [](const SlidingBlock* b) { return b->mainPiece; }))
        return "no block is the main block";
    for (const SlidingBlock* b : blocks)
        if (b->ProbePoints().empty()) return b->gameObject()->name() + " has no probe points";
    if (!Solution()) return "no slides bring the main block to the exit";
    return {};
}

} // namespace game
