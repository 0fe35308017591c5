// Tokens on a cell graph: one drag chains moves, a covered cell or one the
// token's cell does not lead to never takes it, a press during a move only
// picks the next token, the green lights change after moves, and a board
// whose tokens start home is finished only by a move's test.
#include "game/puzzles/locks/LockRig.h"

#include "game/puzzles/sliding/SlidingToken.h"
#include "game/puzzles/sliding/TokenCell.h"
#include "game/puzzles/sliding/TokenSlideBoard.h"

using namespace lock_test;
using game::SlidingToken;
using game::TokenCell;
using game::TokenSlideBoard;

namespace {

// Tests call row() first, then token(), then open(): token() looks its cells up by index. Tokens
// are numbered in the order they are added.
class TokenSlideBoardTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        cells.clear();
        tokens.clear();
        board = root->addComponent<TokenSlideBoard>();
    }
    // Cells 0..n-1 in a row, 1.5 apart, each leading to its neighbours.
    void row(int n) {
        for (int k = 0; k < n; ++k) {
            TokenCell* c = child("Cell" + std::to_string(k), root, {1.5f * static_cast<float>(k), 0, 0})->addComponent<TokenCell>();
            board->allPos.emplace_back(c);
            cells.push_back(c);
        }
        // A second loop, because a cell can be linked to its right neighbour only once that one
        // exists. row(3) gives cell 1 the links 0 and 2, and each end cell the link 1.
        for (int k = 0; k < n; ++k) {
            if (k > 0) cells[static_cast<size_t>(k)]->youCanMoveToPositions.emplace_back(cells[static_cast<size_t>(k - 1)]);
            if (k + 1 < n) cells[static_cast<size_t>(k)]->youCanMoveToPositions.emplace_back(cells[static_cast<size_t>(k + 1)]);
        }
    }
    // `at` and `home` are indices into cells. `lightOn` sets the light whether or not the token is
    // home, so a test can start with a wrong light and see it corrected.
    SlidingToken* token(int at, int home, bool lightOn = false) {
        engine::GameObject* o = child("Token" + std::to_string(tokens.size()), root, cells[static_cast<size_t>(at)]->transform().position());
        o->addComponent<engine::BoxCollider2D>();
        SlidingToken* t = o->addComponent<SlidingToken>();
        t->currentPos = cells[static_cast<size_t>(at)];
        t->finalPos = cells[static_cast<size_t>(home)];
        t->greenLight = child("Light", o);
        t->greenLight->setActive(lightOn);
        board->allPieces.emplace_back(t);
        tokens.push_back(t);
        return t;
    }
    engine::Vec2 at(int cell) const {
        const engine::Vec3 p = cells[static_cast<size_t>(cell)]->transform().position();
        return {p.x, p.y};
    }
    // Repeats the hold before every frame, so the finger is still over the target when an earlier
    // move ends and the next may begin.
    void holdFrames(engine::Vec2 where, int n) {
        for (int k = 0; k < n; ++k) {
            hold(where);
            frames(1);
        }
    }

    TokenSlideBoard* board = nullptr;
    std::vector<TokenCell*> cells;
    std::vector<SlidingToken*> tokens;
};

TEST_F(TokenSlideBoardTest, OneSlowDragChainsTwoMovesOneAfterTheOther) {
    row(3);
    token(0, 2);
    open(board);
    press(tokens[0]->gameObject());
    holdFrames(at(1), 2);
    EXPECT_TRUE(board->moving());
    holdFrames(at(2), 3);
    EXPECT_EQ(tokens[0]->currentPos.get(), cells[1]) << "the second move waits for the first";
    // Long enough for the rest of the first move and the whole second one. The finger is never
    // lifted in this test, so the finish comes from the move and not from a release.
    holdFrames(at(2), 20);
    EXPECT_EQ(tokens[0]->currentPos.get(), cells[2]);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tokens[0]->greenLight->activeSelf());
}

TEST_F(TokenSlideBoardTest, ACoveredOrUnlinkedCellTakesNoToken) {
    row(4);
    token(0, 3);
    token(1, 0);
    open(board);
    press(tokens[0]->gameObject());
    holdFrames(at(1), 12);
    EXPECT_EQ(tokens[0]->currentPos.get(), cells[0]) << "cell 1 is covered";
    press(tokens[1]->gameObject());
    // Token 1 stands on cell 1, which leads to cells 0 and 2. Cell 3 is free, so only the missing
    // link can refuse it, and the token must not travel there through cell 2 either.
    holdFrames(at(3), 12);
    EXPECT_EQ(tokens[1]->currentPos.get(), cells[1]) << "cell 3 is no neighbour";
}

TEST_F(TokenSlideBoardTest, APressDuringAMovePicksTheNextTokenOnly) {
    row(4);
    token(0, 1);
    // Starts away from home with its light on, so finding the light off later shows that a move by
    // token 0 refreshes the other tokens as well.
    token(3, 2, true);
    open(board);
    press(tokens[0]->gameObject());
    hold(at(1));
    // Two frames leave the move running, so the next press lands in the middle of it.
    frames(2);
    press(tokens[1]->gameObject());
    frames(12);
    EXPECT_EQ(tokens[0]->currentPos.get(), cells[1]) << "the running move ends as it began";
    EXPECT_FALSE(tokens[1]->greenLight->activeSelf()) << "the lights are set after the move";
    // No new press here: the one made during the move has already picked token 1.
    holdFrames(at(2), 12);
    EXPECT_EQ(tokens[1]->currentPos.get(), cells[2]);
    EXPECT_EQ(completed, 1);
}

TEST_F(TokenSlideBoardTest, TokensThatStartHomeAreFinishedOnlyByAMove) {
    row(3);
    token(1, 1);
    open(board);
    frames(5);
    EXPECT_EQ(completed, 0);
    press(tokens[0]->gameObject());
    // Steps off the home cell and back without lifting; the test after the second move finds the
    // token home.
    holdFrames(at(0), 12);
    holdFrames(at(1), 12);
    EXPECT_EQ(completed, 1);
    // Finishing switches the token's collider off.
    EXPECT_FALSE(tokens[0]->gameObject()->getComponent<engine::Collider2D>()->enabled());
}

} // namespace
