// The rules of the placed puzzles of the blocks family, each opened in its room.
#include "game/puzzles/blocks/SlidingBlocksPlayer.h"
#include "game/puzzles/freecell/FreeCellPlayer.h"
#include "game/puzzles/pouring/PouringPlayer.h"

#include "engine/render/Camera.h"
#include "game/puzzles/blocks/SlidingBlocksBoard.h"
#include <algorithm>
#include <cmath>
#include <map>

using namespace room_puzzle_test;

namespace {

// Joins the three players in one fixture, so a test body can call their helpers directly to open a
// puzzle and move its pieces.
class PlacedBlocksRulesTest : public FreeCellPlayer, public PouringPlayer, public SlidingBlocksPlayer {};

TEST_F(PlacedBlocksRulesTest, EachSlideOfTheBlocksFiresOneMoveReactionAndABlockedStepNone) {
    engine::GameObject* o = openPuzzle("A2", "SlidingBlocks");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::SlidingBlocksBoard>();
    // Adds up the three reactions because the test cares how many slides happened, not which of
    // them a slide fired. Being a lambda, it counts anew at each check.
    auto moves = [&] { return heardCount("MovePiece1") + heardCount("MovePiece2") + heardCount("MovePiece3"); };
    game::SlidingBlock* main = nullptr;
    game::SlidingBlock* upright = nullptr;
    for (game::SlidingBlock* b : board.Blocks()) {
        if (b->mainPiece) main = b;
        if (b->gameObject()->name() == "SlidingBlocksUpright") upright = b;
    }
    // Stops here if either block was not found, since both are dereferenced below.
    ASSERT_TRUE(main && upright);
    const Vec2 mainAt = xy(main->gameObject());
    // The same drag is repeated after the upright block has moved, so the different outcome is due
    // to that block alone.
    dragBlock(board, *main, 0); // the upright block stands in the way
    EXPECT_TRUE(same(xy(main->gameObject()), mainAt));
    EXPECT_EQ(moves(), 0);
    dragBlock(board, *upright, 3);
    EXPECT_EQ(moves(), 1);
    dragBlock(board, *main, 0); // the way is free now
    EXPECT_EQ(moves(), 2);
    EXPECT_FALSE(same(xy(main->gameObject()), mainAt));
    EXPECT_FALSE(board.finished()) << "the exit is still covered";
}

} // namespace
