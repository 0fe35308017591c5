// The rules of the placed puzzles of the stacks family, each opened in its room.
#include "game/puzzles/stacks/StackedBlocksPlayer.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/stacks/StackedBlocksMinigame.h"
#include <optional>

using namespace room_puzzle_test;

namespace {

// Adds nothing; it gives these tests a suite name of their own while they use the player's
// helpers.
class PlacedStacksRulesTest : public StackedBlocksPlayer {};

TEST_F(PlacedStacksRulesTest, AStackTapTwiceClearsItsChoiceAndAFullStackRefusesABlock) {
    engine::GameObject* o = openPlaced("StackedBlocksMinigame");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::StackedBlocksMinigame>();
    const auto colour = [](const game::StackBlock* b) { return b->gameObject()->getComponent<engine::SpriteRenderer>()->color; };

    tapStack(board, 0);
    ASSERT_EQ(board.selected(), board.stacks[0].get());
    EXPECT_EQ(colour(board.stacks[0]->getFirstBlock()).r, board.selectColor.r);
    tapStack(board, 0);
    EXPECT_EQ(board.selected(), nullptr);
    EXPECT_EQ(colour(board.stacks[0]->getFirstBlock()).r, 1.0f) << "the tint stays";

    // an empty stack: a block lands at the floor's height
    while (board.stacks[2]->hasABlock()) {
        // Stack 2 is emptied onto stack 1, the first tap choosing and the second sending. The loop
        // ends only if stack 1 has room for every block of stack 2.
        tapStack(board, 2);
        tapStack(board, 1);
        wait(0.6);
    }
    // Taken before the move, since afterwards the first block of stack 0 is a different one.
    game::StackBlock* moved = board.stacks[0]->getFirstBlock();
    tapStack(board, 0);
    tapStack(board, 2);
    EXPECT_TRUE(board.moving());
    wait(0.6);
    // On an empty stack the height comes from emptyPos and only x comes from the stack.
    EXPECT_NEAR(xy(moved->gameObject()).y, board.emptyPos->transform().position().y, 1e-4f);
    EXPECT_NEAR(xy(moved->gameObject()).x, xy(board.stacks[2]->gameObject()).x, 1e-4f);
    // onto a block: one step above it
    game::StackBlock* next = board.stacks[0]->getFirstBlock();
    // Stack 0 needs a second block for this part, so the test stops here if the room's layout
    // lacks one.
    ASSERT_TRUE(next);
    tapStack(board, 0);
    tapStack(board, 2);
    wait(0.6);
    EXPECT_NEAR(xy(next->gameObject()).y, xy(moved->gameObject()).y + game::StackedBlocksMinigame::kStepHeight, 1e-3f);

    // fill stack 1 to four blocks; a block sent there is refused and the choice stays
    const auto source = [&]() -> size_t { return board.stacks[0]->hasABlock() ? 0 : 2; };
    // source() is asked again before every move, because it changes to stack 2 once stack 0 runs
    // dry. The loop stops when stack 1 is full or no block is left to send.
    while (board.stacks[1]->hasRoomForBlock() && board.stacks[source()]->hasABlock()) {
        tapStack(board, source());
        tapStack(board, 1);
        wait(0.6);
    }
    ASSERT_FALSE(board.stacks[1]->hasRoomForBlock());
    ASSERT_TRUE(board.stacks[source()]->hasABlock()) << "the room's stacks have no block beyond a full stack";
    // Kept in a variable so that the tap and the last check speak of the same stack.
    const size_t from = source();
    tapStack(board, from);
    tapStack(board, 1);
    EXPECT_FALSE(board.moving()) << "a full stack took a block";
    EXPECT_EQ(board.selected(), board.stacks[from].get()) << "the choice was lost";
}

TEST_F(PlacedStacksRulesTest, AStackMoveCutShortByClosingTheCloseUpLandsTheBlock) {
    engine::GameObject* o = openPlaced("StackedBlocksMinigame");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::StackedBlocksMinigame>();
    game::StackBlock* block = board.stacks[0]->getFirstBlock();
    // Worked out before the move, while stack 2 is as the block will find it; once the block has
    // landed, the drop point would be for the next one.
    const Vec3 landing = board.DropPoint(*board.stacks[2]);
    tapStack(board, 0);
    tapStack(board, 2);
    // Three steps leave the block in mid-move, which the assertion below confirms before the
    // close-up is shut.
    step(3);
    ASSERT_TRUE(board.moving());
    EXPECT_TRUE(board.isAnimationActive) << "the back button is not held during the move";
    o->setActive(false);
    step();
    o->setActive(true);
    step();
    EXPECT_FALSE(board.moving());
    EXPECT_FALSE(board.isAnimationActive) << "the back button stays blocked";
    EXPECT_EQ(board.stacks[2]->getFirstBlock(), block);
    EXPECT_NEAR(xy(block->gameObject()).y, landing.y, 1e-4f);
    // The landed block makes stack 2 a valid choice, so selecting it shows that taps are accepted
    // again.
    tapStack(board, 2);
    EXPECT_EQ(board.selected(), board.stacks[2].get()) << "input stays refused after reopening";
}

TEST_F(PlacedStacksRulesTest, StacksThatCannotReachTheTargetsAreReported) {
    engine::GameObject* o = openPlaced("StackedBlocksMinigame");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::StackedBlocksMinigame>();
    // The untouched room must report nothing, or the two reports below would prove little.
    EXPECT_EQ(board.Unsolvable(), "");
    // a block listed in two stacks
    board.stacks[1]->myPieces.push_back(board.stacks[0]->myPieces.front());
    EXPECT_NE(board.Unsolvable().find("two stacks"), std::string::npos) << board.Unsolvable();
    // Undoes the first change, so that the next report can come only from the extra target.
    board.stacks[1]->myPieces.pop_back();
    // a target for a symbol no block has
    board.finalPoints.push_back(board.finalPoints.back());
    EXPECT_NE(board.Unsolvable().find("no moves"), std::string::npos) << board.Unsolvable();
}

} // namespace
