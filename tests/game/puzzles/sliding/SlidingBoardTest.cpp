// A two-by-two sliding board: the top cells want pieces 0 and 1, the bottom
// cells take any piece or none. Piece 0 starts below its cell, piece 1 on its
// own; with no main camera a step takes 30 screen pixels of drag.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/sliding/SlidingBoard.h"

#include <functional>

using namespace lock_test;
using game::SlidingBoard;
using game::SlidingCell;
using game::SlidingPiece;

namespace {

// Distance between the centres of neighbouring cells. addPiece leaves stepSize at its default, so
// the landing checks hold only while that default step equals this spacing.
constexpr float kS = 0.915f;

// Members are public because the spoil functions in BadBoardsAreReportedAtLoad reach them through
// a plain SlidingBoardTest&, which protected access would refuse. Tests call makeBoard, change
// what they need, and only then openBoard.
class SlidingBoardTest : public LockRig {
public:
    void makeBoard() {
        board = root->addComponent<SlidingBoard>();
        board->normalObj = child("Normal", root);
        board->skipObj = child("Skip", root);
        board->skipObj->setActive(false);
        board->positiveFeedback = child("Well done", root);
        board->positiveFeedback->setActive(false);
        // Each entry is a cell centre and the piece it wants, with -1 for no demand. The two
        // pieces added below leave the top left and the bottom right cells free.
        const std::pair<engine::Vec3, int> cells[] = {{{0, 0, 0}, 0}, {{kS, 0, 0}, 1}, {{0, -kS, 0}, -1}, {{kS, -kS, 0}, -1}};
        for (auto [at, slot] : cells) {
            engine::GameObject* o = child("Cell", root, at);
            // A cell reaches 0.1 from its centre and a piece 0.4, together 0.5 and less than the
            // 0.915 spacing, so a resting piece overlaps its own cell and no neighbour.
            o->addComponent<engine::BoxCollider2D>()->setSize({0.2f, 0.2f});
            SlidingCell* cell = o->addComponent<SlidingCell>();
            cell->slotIndex = slot;
            board->allTriggers.emplace_back(cell);
        }
        piece0 = addPiece(0, {0, -kS, 0});
        piece1 = addPiece(1, {kS, 0, 0});
    }
    SlidingPiece* addPiece(int index, engine::Vec3 at) {
        engine::GameObject* o = child("Piece" + std::to_string(index), root, at);
        o->addComponent<engine::BoxCollider2D>()->setSize({0.8f, 0.8f});
        SlidingPiece* p = o->addComponent<SlidingPiece>();
        p->pieceIndex = index;
        board->allPieces.emplace_back(p);
        return p;
    }
    void openBoard() {
        open(board);
        frames(1);
    }
    // Presses `piece` and drags by `path` (screen pixels from the press), without lifting.
    void drag(SlidingPiece* piece, const std::vector<engine::Vec2>& path) {
        // Each path entry is an offset from this press point, not from the entry before it: {0,
        // 10} then {0, 29} is 29 pixels of travel, not 39.
        press(piece->gameObject(), {100, 100});
        for (engine::Vec2 d : path) hold({100 + d.x, 100 + d.y});
    }
    static engine::Vec3 at(const SlidingPiece* p) { return p->transform().position(); }

    SlidingBoard* board = nullptr;
    SlidingPiece* piece0 = nullptr;
    SlidingPiece* piece1 = nullptr;
};

TEST_F(SlidingBoardTest, AStepIntoTheFreeCellSolvesAtTheRelease) {
    makeBoard();
    openBoard();
    drag(piece0, {{0, 10}, {0, 29}});
    EXPECT_EQ(at(piece0).y, -kS) << "not a full step of travel yet";
    // The flag is already up while the piece is merely held, before any step, and must drop again
    // at the release.
    EXPECT_TRUE(board->isAnimationActive);
    drag(piece0, {{20, 35}}); // diagonal past the range in both axes: vertical first
    EXPECT_NEAR(at(piece0).y, 0, 1e-5);
    EXPECT_NEAR(at(piece0).x, 0, 1e-5);
    EXPECT_EQ(count("pieceSlide"), 1);
    EXPECT_FALSE(board->finished()) << "the solve waits for the release";
    release(false);
    EXPECT_TRUE(board->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(board->positiveFeedback->activeSelf());
    EXPECT_FALSE(board->isAnimationActive);
}

TEST_F(SlidingBoardTest, StepsIntoAnOccupiedCellOrOffTheBoardAreRefused) {
    struct Case { const char* what; bool moveZeroFirst; engine::Vec2 drag; engine::Vec3 stays; } cases[] = {
        {"off the right edge", false, {40, 0}, {kS, 0, 0}},
        {"off the top edge", false, {0, 40}, {kS, 0, 0}},
        {"into the cell piece 0 holds", true, {-40, 0}, {kS, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // makeBoard adds a board, cells and pieces to the current root, so each case needs a fresh
        // rig before it builds its own.
        restart();
        makeBoard();
        // Done before openBoard, so the board opens with piece 0 already in the top left cell and
        // piece 1 has an occupied neighbour on its left.
        if (c.moveZeroFirst) piece0->transform().setPosition({0, 0, 0});
        openBoard();
        drag(piece1, {c.drag});
        release(false);
        EXPECT_NEAR(at(piece1).x, c.stays.x, 1e-5);
        EXPECT_NEAR(at(piece1).y, c.stays.y, 1e-5);
        EXPECT_EQ(count("pieceSlide"), 0);
    }
    restart();
    makeBoard();
    openBoard();
    // The second point keeps y at -40 because offsets count from the press; only x changes, which
    // asks for one step left from the bottom right cell.
    drag(piece1, {{0, -40}, {-40, -40}}); // down, then left into the cell piece 0 holds: only the first step
    EXPECT_NEAR(at(piece1).y, -kS, 1e-5);
    EXPECT_NEAR(at(piece1).x, kS, 1e-5);
    EXPECT_EQ(count("pieceSlide"), 1);
    release(false);
    EXPECT_FALSE(board->finished()) << "piece 1 left its cell";
}

TEST_F(SlidingBoardTest, ASkipShowsTheSolvedBoardWithoutThePraise) {
    makeBoard();
    openBoard();
    hub->Skip();
    EXPECT_TRUE(board->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(board->normalObj->activeSelf());
    EXPECT_TRUE(board->skipObj->activeSelf());
    EXPECT_FALSE(board->positiveFeedback->activeSelf());
    // On a live board this 40 pixel drag would lift piece 0 into its free cell, so the missing
    // slide sound shows that the finished board ignores input.
    drag(piece0, {{0, 40}});
    EXPECT_EQ(count("pieceSlide"), 0);
}

TEST_F(SlidingBoardTest, BadBoardsAreReportedAtLoad) {
    // Each spoil runs between makeBoard and openBoard, since the reports come when the board
    // opens. In the first case both pieces get index 0, so the cell wanting piece 1 finds none.
    struct Case { const char* what; std::function<void(SlidingBoardTest&)> spoil; engine::LogLevel level; const char* says; } cases[] = {
        {"a cell wanting a piece the board lacks",
         [](SlidingBoardTest& t) { t.piece1->pieceIndex = 0; }, engine::LogLevel::Error, "1 cells want piece 1 but the board has 0"},
        {"a step of zero", [](SlidingBoardTest& t) { t.piece0->stepSize = 0; }, engine::LogLevel::Error, "has step 0"},
        {"pieces waiting for the scene",
         [](SlidingBoardTest& t) { t.piece0->gameObject()->getComponent<engine::BoxCollider2D>()->setEnabled(false); },
         engine::LogLevel::Warning, "Piece0 cannot be moved until the scene calls TurnOnMG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // Capturing starts before the board is built, so nothing logged while building or opening
        // is missed.
        engine::LogCapture log;
        makeBoard();
        c.spoil(*this);
        openBoard();
        EXPECT_TRUE(log.contains(c.level, c.says));
        EXPECT_TRUE(log.contains(c.level, "Lock: "));
    }
    // The board here is the one from the last case, whose piece 0 had its collider disabled. That
    // case has to stay last for this check to mean anything.
    board->TurnOnMG();
    EXPECT_TRUE(piece0->gameObject()->getComponent<engine::BoxCollider2D>()->enabled());
}

} // namespace
