#pragma once
// The player of the placed StackedBlocksMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/stacks/StackedBlocksMinigame.h"
#include <optional>

namespace room_puzzle_test {

class StackedBlocksPlayer : public PlacedPuzzleTable<StackedBlocksPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    void tapStack(const game::StackedBlocksMinigame& board, size_t k) {
        tap(xy(board.stacks.at(k)->gameObject()));
    }
    std::string solveStacks(engine::GameObject* o) {
        auto& board = *o->getComponent<game::StackedBlocksMinigame>();
        const auto moves = board.Solution();
        if (!moves || moves->empty()) return "no moves found for the authored stacks";
        for (const auto& [from, to] : *moves) {
            tapStack(board, from);
            tapStack(board, to);
            wait(0.6);
        }
        return {};
    }
    // A tap while a block is in the air changes nothing: the block lands where it was sent.
    std::string tapDuringAMove(engine::GameObject* o) {
        auto& board = *o->getComponent<game::StackedBlocksMinigame>();
        game::StackBlock* top = board.stacks.at(0)->getFirstBlock();
        tapStack(board, 0);
        tapStack(board, 2);
        if (!board.moving()) return "the move did not start";
        tapStack(board, 1);
        wait(0.6);
        if (board.stacks[2]->getFirstBlock() != top) return "the block did not land on the stack it was sent to";
        return board.selected() == nullptr ? "" : "the tap during the move selected a stack";
    }
};

} // namespace room_puzzle_test
