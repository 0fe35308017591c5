// The sliding blocks' data check: a board on which no slides bring the main
// block to the exit (locked in, no main block, no exit) is reported with its
// path at wake, a solvable one is not and yields its steps; a skip shows the
// solved arrangement and finishes.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/blocks/SlidingBlocksBoard.h"

#include <algorithm>

using namespace lock_test;

namespace {

class SlidingBlocksTest : public LockRig {
protected:
    // A row of four cells 1.7 apart, the exit third from the left.
    void build(bool mainBlock, bool lockedIn, bool exit) {
        board = root->addComponent<game::SlidingBlocksBoard>();
        playing = child("Blocks", root);
        solvedPicture = child("Solved", root);
        solvedPicture->setActive(false);
        board->originalPuzzlePieces = playing;
        board->skipPuzzlePieces = solvedPicture;
        for (float x : {3.4f, 0.0f, 1.7f, 5.1f}) {
            engine::GameObject* cell = child("Cell", playing, {x, 0, 0});
            cell->addComponent<engine::BoxCollider2D>()->setSize({0.3f, 0.3f});
            if (exit) board->allTriggers.emplace_back(cell);
        }
        addBlock("Main", {0, 0, 0}, mainBlock, true);
        addBlock("Blocker", {1.7f, 0, 0}, false, !lockedIn); // upright, it cannot leave the row
    }
    void addBlock(const std::string& name, engine::Vec3 at, bool main, bool horizontal) {
        engine::GameObject* o = child(name, playing, at);
        o->addComponent<engine::BoxCollider2D>()->setSize({1.5f, 1.2f});
        auto* b = o->addComponent<game::SlidingBlock>();
        b->mainPiece = main;
        b->horizontal = horizontal;
        child("Probe", o);
        child("Look", o);
    }

    game::SlidingBlocksBoard* board = nullptr;
    engine::GameObject* playing = nullptr;
    engine::GameObject* solvedPicture = nullptr;
};

TEST_F(SlidingBlocksTest, BoardsWithoutAWayOutAreReported) {
    struct Case { const char* what; bool main, lockedIn, exit; const char* why; } cases[] = {
        {"the main block locked in", true, true, true, "no slides bring the main block"},
        {"no main block", false, false, true, "no block is the main block"},
        {"no exit cell", true, false, false, "no exit cell"},
        {"the blocker can give way", true, false, true, nullptr},
    };
    for (const Case& c : cases) {
        restart();
        engine::LogCapture log;
        build(c.main, c.lockedIn, c.exit);
        open(board);
        if (c.why) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why)) << c.what;
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock: ")) << c.what << ": the report names the board";
        } else {
            EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << c.what;
            const auto steps = board->Solution();
            ASSERT_TRUE(steps) << c.what;
            // the blocker twice right, past the exit, the main block twice right onto it
            EXPECT_EQ(steps->size(), 4u) << c.what;
            EXPECT_EQ(std::count(steps->begin(), steps->end(), std::pair<size_t, int>{0, 0}), 2) << c.what;
        }
    }
}

TEST_F(SlidingBlocksTest, ASkipShowsTheSolvedArrangementAndFinishes) {
    build(true, false, true);
    open(board);
    game::MinigameController::instance->Skip();
    frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(playing->activeSelf());
    EXPECT_TRUE(solvedPicture->activeSelf());
}

} // namespace
