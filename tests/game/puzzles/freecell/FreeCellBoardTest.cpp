// The free-cell board: a tap on a tile next to the free cell slides it there
// ("pieceClick" then "pieceRelease", the back button held meanwhile), other
// taps, drags and taps during a slide do nothing, the slide that puts the
// last tile right finishes, a close during a slide ends it, a skip shows the
// solved picture, and boards no slides can solve are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/analytics/EventLoggingController.h"
#include "game/puzzles/freecell/FreeCellBoard.h"

#include <map>

using namespace lock_test;

namespace {

// The distance between neighbouring cell centres on both axes; the trigger points lie exactly this
// far from the free cell.
constexpr float kStep = 1.3f;

// Lays out a board from a list of cells. Tests reach a tile through its own cell number, not
// through the cell it stands on.
class FreeCellBoardTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        tiles.clear();
        normal = child("Normal", root);
        solvedPicture = child("Skip", root);
        // Hidden at the start, so that seeing it after a skip proves the swap.
        solvedPicture->setActive(false);
        board = root->addComponent<game::FreeCellBoard>();
        board->normalPuzzle = normal;
        board->skipPuzzle = solvedPicture;
    }
    // Cells run left to right and then down: cell 4 is column 1, row 1, at (1.3, -1.3), and cell 7
    // lies one step below it at (1.3, -2.6).
    static engine::Vec3 cellAt(int cell) { return {static_cast<float>(cell % 3) * kStep, -static_cast<float>(cell / 3) * kStep, 0}; }
    // A 3-column board: `on[cell]` is the own cell of the tile there, -1 the free cell.
    void build(const std::vector<int>& on) {
        // The list must hold one -1, since the trigger points made at the end become children of
        // the free cell's object.
        engine::GameObject* free = nullptr;
        for (size_t cell = 0; cell < on.size(); ++cell) {
            const int c = static_cast<int>(cell);
            if (on[cell] < 0) {
                free = child("Free", normal, cellAt(c));
                board->freeTile = free;
                board->freeTileID = c;
                continue;
            }
            engine::GameObject* o = child("Tile" + std::to_string(on[cell]), normal, cellAt(c));
            o->addComponent<engine::BoxCollider2D>();
            auto* t = o->addComponent<game::FreeCellTile>();
            t->currentPosID = c;
            t->finalID = on[cell];
            board->allPieces.emplace_back(t);
            // With {0, 1, 2, 3, -1, 5, 6, 4}, tiles[4] is the tile standing on cell 7. If two
            // tiles want the same cell, the later one takes the entry.
            tiles[on[cell]] = t;
        }
        // One point a step to the left, right, above and below. As children of the free cell they
        // travel with it when it changes places with a tile.
        for (engine::Vec3 d : {engine::Vec3{-kStep, 0, 0}, {kStep, 0, 0}, {0, kStep, 0}, {0, -kStep, 0}})
            board->triggerPoints.emplace_back(child("Next", free, d));
    }
    game::FreeCellBoard* board = nullptr;
    engine::GameObject* normal = nullptr;
    engine::GameObject* solvedPicture = nullptr;
    std::map<int, game::FreeCellTile*> tiles;
};

TEST_F(FreeCellBoardTest, ATapNextToTheFreeCellSlidesTheTileThereAndTheLastSlideFinishes) {
    build({0, 1, 2, 3, -1, 5, 6, 4}); // tile 4 sits below the free cell
    open(board);
    tap(tiles[4]->gameObject());
    EXPECT_EQ(reactions, (std::vector<std::string>{"pieceClick", "pieceRelease"}));
    EXPECT_TRUE(board->moving());
    EXPECT_TRUE(board->isAnimationActive) << "the back button does not wait for the slide";
    // Tile 5 stands on cell 5, beside cell 4, so at rest it could have been a legal move; here the
    // running slide alone rules it out.
    tap(tiles[5]->gameObject()); // during the slide
    EXPECT_EQ(count("pieceRelease"), 1) << "a tap during the slide was taken";
    EXPECT_EQ(completed, 0) << "finished before the slide ended";
    // Twelve frames outlast the slide. The finish is checked two frames later, so it need not fall
    // in the frame in which the tile arrives.
    frames(12);
    EXPECT_FALSE(board->moving());
    EXPECT_FALSE(board->isAnimationActive);
    EXPECT_EQ(tiles[4]->currentPosID, 4);
    // The free cell has taken over cell 7, which the tile left.
    EXPECT_EQ(board->freeTileID, 7);
    const engine::Vec3 at = tiles[4]->transform().position();
    EXPECT_NEAR(at.x, cellAt(4).x, 1e-5);
    EXPECT_NEAR(at.y, cellAt(4).y, 1e-5);
    EXPECT_NEAR(board->freeTile->transform().position().y, cellAt(7).y, 1e-5);
    frames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(FreeCellBoardTest, FarTilesDragsAndMissesMoveNothing) {
    build({0, 1, 2, 3, -1, 5, 6, 4});
    open(board);
    // Tile 0 lies diagonally from the free cell, one step off on both axes, and so is no
    // neighbour. The drag starts on tile 4, which a real tap would move.
    struct Case { const char* what; engine::GameObject* on; bool click; } cases[] = {
        {"a tile two cells away", tiles[0]->gameObject(), true},
        {"a drag that ends on a neighbour", tiles[4]->gameObject(), false},
        {"empty space", nullptr, true},
    };
    for (const Case& c : cases) {
        press(c.on);
        release(c.click);
        // Long enough for a wrongly started slide to run out and show itself in freeTileID.
        frames(12);
        EXPECT_TRUE(reactions.empty()) << c.what;
        EXPECT_EQ(board->freeTileID, 4) << c.what;
    }
}

TEST_F(FreeCellBoardTest, AClosedCloseUpEndsTheSlideAndLiftsTheBlock) {
    build({0, 1, 2, 3, -1, 5, 6, 4});
    open(board);
    tap(tiles[4]->gameObject());
    // No frame runs between the closing and the checks, so the slide has to be brought to its end
    // by the deactivation itself, with the tile on cell 4 and the block gone.
    root->setActive(false);
    EXPECT_FALSE(board->moving());
    EXPECT_TRUE(board->blockingBugs.empty());
    EXPECT_NEAR(tiles[4]->transform().position().y, cellAt(4).y, 1e-5);
    // Reopening must not bring back the block of the slide that was cut off.
    root->setActive(true);
    frames(2);
    EXPECT_FALSE(board->isAnimationActive);
}

TEST_F(FreeCellBoardTest, ASkipShowsTheSolvedPictureAndFinishes) {
    build({0, 1, 2, 3, -1, 5, 6, 4});
    open(board);
    game::MinigameController::instance->Skip();
    frames(2);
    EXPECT_EQ(completed, 1);
    // No tile was tapped, so this one reaction comes from the skip.
    EXPECT_EQ(count("pieceClick"), 1);
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(solvedPicture->activeSelf());
}

// The calendar notes its start, its solve and a skip under its one analytics name.
TEST_F(FreeCellBoardTest, TheCalendarNotesItsStartSolveAndSkipUnderItsName) {
    engine::LogCapture log;
    // The controller and the log capture both exist before the board opens, so the start note is
    // not missed.
    add<game::EventLoggingController>("Analytics");
    build({0, 1, 2, 3, -1, 5, 6, 4});
    open(board);
    frames(1);
    EXPECT_EQ(board->ActualMiniGameID(), game::FreeCellBoard::kAnalyticsId);
    EXPECT_TRUE(log.contains("mini-game calendar_7_2 started"));
    EXPECT_FALSE(log.contains("mini-game calendar_7_2 completed"));
    tap(tiles[4]->gameObject());
    frames(14);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.contains("mini-game calendar_7_2 completed"));
    // Called directly on a board that has already finished, to check the note by itself without
    // going through the controller's skip.
    board->MiniGameSkipped();
    EXPECT_TRUE(log.contains("mini-game calendar_7_2 skipped")) << "the base skip notes the id";
}

TEST_F(FreeCellBoardTest, BoardsThatNoSlidesCanSolveAreReported) {
    // In the first board the free cell is already at its own cell 8. A slide swaps the free cell
    // with one neighbour, and bringing it back to cell 8 takes an even number of slides, so
    // exchanging just two tiles is out of reach. The last board needs a single slide.
    struct Case { const char* what; std::vector<int> on; const char* why; } cases[] = {
        {"two tiles swapped", {1, 0, 2, 3, 4, 5, 6, 7, -1}, "no slides"},
        {"two tiles want one cell", {0, 0, 2, 3, 4, 5, 6, 7, -1}, "two tiles want cell 0"},
        {"a solvable board", {0, 1, 2, 3, -1, 5, 6, 4}, nullptr},
    };
    for (const Case& c : cases) {
        restart();
        // A new capture for each case, so an error from one board cannot satisfy the check of the
        // next.
        engine::LogCapture log;
        build(c.on);
        open(board);
        if (c.why) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why)) << c.what;
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock: ")) << c.what << ": the report names the object";
        } else {
            EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << c.what;
        }
    }
}

} // namespace
