#pragma once
// The player of the placed SlidingBlocksBoard: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/render/Camera.h"
#include "game/puzzles/blocks/SlidingBlocksBoard.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace room_puzzle_test {

class SlidingBlocksPlayer : public PlacedPuzzleTable<SlidingBlocksPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // One step's drag on a block: 1.3 times the board's range in screen pixels along `direction`.
    void dragBlock(const game::SlidingBlocksBoard& board, const game::SlidingBlock& block, int direction) {
        const engine::Vec3 a = camera->worldToScreenPoint({0, 0, 0}), b = camera->worldToScreenPoint({1, 0, 0});
        const float world = 1.3f * board.dragRange / std::abs(b.x - a.x);
        const Vec2 ways[] = {{world, 0}, {-world, 0}, {0, world}, {0, -world}};
        const Vec2 from = xy(block.gameObject());
        press(from);
        moveTo(from + ways[direction] * 0.5f);
        moveTo(from + ways[direction]);
        wait(0.2);
        release(from + ways[direction]);
        step(2);
    }
    std::string solveBlocks(engine::GameObject* o) {
        auto& board = *o->getComponent<game::SlidingBlocksBoard>();
        const auto steps = board.Solution();
        if (!steps || steps->empty()) return "no slides bring the main block out";
        const std::vector<game::SlidingBlock*> blocks = board.Blocks();
        for (const auto& [b, direction] : *steps) {
            const Vec2 before = xy(blocks[b]->gameObject());
            dragBlock(board, *blocks[b], direction);
            if (same(xy(blocks[b]->gameObject()), before)) return blocks[b]->gameObject()->name() + " did not slide";
        }
        return {};
    }
    std::string dragTheMainBlockAcrossItsAxis(engine::GameObject* o) {
        auto& board = *o->getComponent<game::SlidingBlocksBoard>();
        for (game::SlidingBlock* block : board.Blocks()) {
            if (!block->mainPiece) continue;
            const Vec2 before = xy(block->gameObject());
            dragBlock(board, *block, block->horizontal ? 2 : 0);
            return same(xy(block->gameObject()), before) ? "" : "the block moved across its axis";
        }
        return "no main block";
    }
};

} // namespace room_puzzle_test
