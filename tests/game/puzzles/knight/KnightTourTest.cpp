// The knight's tour: the start square is visited at once, markers follow
// 0.5 s after a jump, a visited square is marked again, a second jump within
// the half second leaves the square between unvisited, a tap on an unmarked
// square does nothing, every square visited finishes, and boards the knight
// cannot tour are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/knight/KnightTourBoard.h"

using namespace lock_test;
using game::KnightFigure;
using game::KnightSquare;
using game::KnightTourBoard;

namespace {

// Builds a board from a bare list of jumps, so each test states only its graph. Where the knight
// stands is told by its parent: it is a child of the square it is on.
class KnightTourTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        // Emptied so that index k is the square with ID k again if the set-up runs more than once
        // on one fixture.
        squares.clear();
        board = root->addComponent<KnightTourBoard>();
        figure = child("Knight", root)->addComponent<KnightFigure>();
        board->konj = figure;
    }
    // Squares 0..n-1 with their jumps; the knight on `start` (none: -1).
    void lay(std::vector<std::vector<int>> jumps, int start = 0) {
        // Jumps go one way as listed: {{1}, {0}, {0}} lets square 2 reach 0, but nothing leads to
        // 2.
        for (size_t k = 0; k < jumps.size(); ++k) {
            engine::GameObject* o = child("Square" + std::to_string(k), root, {static_cast<float>(k) * 2, 0, 0});
            o->addComponent<engine::BoxCollider2D>();
            o->addComponent<engine::SpriteRenderer>();
            KnightSquare* s = o->addComponent<KnightSquare>();
            s->ID = static_cast<int>(k);
            s->pairPolja = jumps[k];
            s->marker = child("Marker", o);
            s->marker->setActive(false);
            s->konjFigura = figure;
            board->allPieces.emplace_back(s);
            squares.push_back(s);
        }
        if (start >= 0) figure->gameObject()->setParent(squares[static_cast<size_t>(start)]->gameObject(), false);
    }
    // Needs both the flag that lets a tap through and the visible marker, so a square where the
    // two disagree counts as unmarked.
    bool marked(size_t k) const { return squares[k]->canBeClicked && squares[k]->marker->activeSelf(); }
    void jump(size_t k) { tap(squares[k]->gameObject()); }

    KnightTourBoard* board = nullptr;
    KnightFigure* figure = nullptr;
    std::vector<KnightSquare*> squares;
};

TEST_F(KnightTourTest, TheStartIsVisitedAndTheMarkersFollowAJumpHalfASecondLater) {
    lay({{1}, {0, 2}, {1}});
    open(board);
    frames(1);
    EXPECT_TRUE(squares[0]->completed);
    EXPECT_FALSE(squares[0]->gameObject()->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(2));
    jump(1);
    EXPECT_TRUE(figure->gameObject()->parent() == squares[1]->gameObject());
    EXPECT_NEAR(figure->transform().localPosition().y, 0.6f, 1e-4f);
    // 0.4 s stops short of the half second and the 0.15 s below makes 0.55 s, just past it, so the
    // two checks bracket the delay.
    seconds(0.4);
    EXPECT_FALSE(squares[1]->completed) << "not before the half second";
    EXPECT_TRUE(marked(1)) << "the old markers stay until then";
    seconds(0.15);
    EXPECT_TRUE(squares[1]->completed);
    EXPECT_TRUE(marked(0)) << "a visited square is marked again";
    EXPECT_TRUE(marked(2));
    jump(2);
    seconds(0.6);
    EXPECT_EQ(completed, 1);
}

TEST_F(KnightTourTest, ASecondJumpWithinTheHalfSecondLeavesTheSquareBetweenUnvisited) {
    // Both 1 and 2 can be reached from 0. Square 2 is left after 0.2 s, before its visit is due,
    // and the last wait runs well past both delays.
    lay({{1, 2}, {0}, {0, 1}});
    open(board);
    frames(1);
    jump(2);
    seconds(0.2);
    jump(1); // still marked from square 0
    seconds(0.6);
    EXPECT_FALSE(squares[2]->completed);
    EXPECT_TRUE(squares[1]->completed);
    EXPECT_EQ(board->currentID, 1);
}

TEST_F(KnightTourTest, ATapOnAnUnmarkedSquareDoesNothing) {
    lay({{1}, {0, 2}, {1}});
    open(board);
    frames(1);
    // Square 2 is two jumps from the start, so it has no marker yet; the wait outlasts the half
    // second to catch a late visit too.
    jump(2);
    seconds(0.6);
    EXPECT_TRUE(figure->gameObject()->parent() == squares[0]->gameObject());
    EXPECT_FALSE(squares[2]->completed);
}

TEST_F(KnightTourTest, BoardsTheKnightCannotTourAreReported) {
    // In turn: the knight is left off the squares, no jump leads to square 2, and square 0 names a
    // jump to 4 on a board of 0 and 1.
    const struct {
        std::vector<std::vector<int>> jumps;
        int start;
        const char* why;
    } cases[] = {
        {{{1}, {0}}, -1, "the knight stands on no square"},
        {{{1}, {0}, {0}}, 0, "can never reach square Square2"},
        {{{4}, {0}}, 0, "which is not on the board"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        restart();
        // Capturing starts after the restart and before the board is laid, so the log holds this
        // case's messages.
        engine::LogCapture log;
        lay(c.jumps, c.start);
        open(board);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why));
    }
}

} // namespace
