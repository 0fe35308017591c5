// Click-to-cycle tiles: counted clicks cycle a tile's pictures, either full
// solution solves (a mixture does not) with the reaction after the finish,
// non-clicks and misses change nothing, a skip shows the solved picture,
// unsolvable data is reported, a solve while the mini-game is closed is
// told when it opens, and the flowers' variant steps at the press.
#include "game/puzzles/locks/LockRig.h"

#include "game/puzzles/tiles/CycleTile.h"
#include "game/puzzles/tiles/CycleTilesMinigame.h"

using namespace lock_test;
using game::CycleTile;
using game::CycleTilesMinigame;

namespace {

// Builds a board whose tiles hang under a normal picture, next to a hidden solved one. Tests add
// tiles, open the board and tap; besides the completion count, the fixture records how far
// completion had come at each reaction.
class CycleTilesTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        tiles.clear();
        completedAtRelease.clear();
        // Stores the completion count at the moment each PieceRelease fires. A last entry of 1
        // means the finish came before the reaction, a 0 that it had not happened yet.
        bus->hint.add([this](std::string id, game::CompletionType) {
            if (id == "PieceRelease") completedAtRelease.push_back(completed);
        });
        normal = child("Normal", root);
        solvedPicture = child("Skip", root);
        solvedPicture->setActive(false);
        board = root->addComponent<CycleTilesMinigame>();
        board->normalObj = normal;
        board->skipObj = solvedPicture;
    }
    // A tile of `pictures` pictures starting on `start`.
    CycleTile* addTile(int pictures, int start, int first, int second) {
        // Only the picture at index start is shown. A start outside the range, such as 9 with
        // three pictures, leaves them all hidden until the first tap.
        engine::GameObject* o = child("Tile" + std::to_string(tiles.size()), normal);
        o->addComponent<engine::BoxCollider2D>();
        CycleTile* t = o->addComponent<CycleTile>();
        t->currentID = start;
        t->finalID = first;
        t->secondFinalID = second;
        for (int p = 0; p < pictures; ++p) {
            engine::GameObject* picture = child("Picture" + std::to_string(p), o);
            picture->setActive(p == start);
            t->piecesSprites.emplace_back(picture);
        }
        board->allPieces.emplace_back(t);
        tiles.push_back(t);
        return t;
    }
    void clickTo(size_t k, int picture) {
        // Gives up after ten taps, so a picture the tile never reaches ends in a failed
        // expectation and not in an endless loop. With four pictures three taps are enough.
        for (int guard = 0; guard < 10 && tiles[k]->currentID != picture; ++guard) tap(tiles[k]->gameObject());
    }
    // Returns -1 when no picture is shown, and fails the test if more than one is.
    int activePicture(const CycleTile* t) const {
        int shown = -1;
        for (size_t p = 0; p < t->piecesSprites.size(); ++p)
            if (t->piecesSprites[p]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two pictures shown";
                shown = static_cast<int>(p);
            }
        return shown;
    }

    CycleTilesMinigame* board = nullptr;
    engine::GameObject* normal = nullptr;
    engine::GameObject* solvedPicture = nullptr;
    std::vector<CycleTile*> tiles;
    std::vector<int> completedAtRelease;
};

// The first solution reads 1, 2, 0 across the tiles and the second 2, 1, 3. In the mixture 1, 1, 3
// each tile shows one of its own targets, but they come from different solutions, so the board
// must stay unsolved.
TEST_F(CycleTilesTest, EitherFullSolutionSolvesAndAMixtureDoesNot) {
    struct Case { const char* what; std::vector<int> arrangement; bool solves; } cases[] = {
        {"first solution", {1, 2, 0}, true},
        {"second solution", {2, 1, 3}, true},
        {"a mixture of both", {1, 1, 3}, false},
    };
    for (const Case& c : cases) {
        restart();
        addTile(4, 0, 1, 2);
        addTile(4, 0, 2, 1);
        addTile(4, 1, 0, 3); // starts off both targets
        open(board);
        for (size_t k = 0; k < c.arrangement.size(); ++k) clickTo(k, c.arrangement[k]);
        EXPECT_EQ(completed, c.solves ? 1 : 0) << c.what;
        EXPECT_EQ(board->finished(), c.solves) << c.what;
        for (const CycleTile* t : tiles) EXPECT_EQ(activePicture(t), t->currentID) << c.what;
        if (c.solves) {
            EXPECT_EQ(completedAtRelease.back(), 1) << c.what << ": the reaction follows the finish";
        }
    }
}

TEST_F(CycleTilesTest, ClicksCycleThroughThePicturesAndBack) {
    // Target 5 lies beyond the pictures of both tiles, so no tap can solve the board and cut the
    // cycling short.
    CycleTile* single = addTile(1, 0, 5, 5);
    CycleTile* three = addTile(3, 1, 5, 5);
    open(board);
    tap(single->gameObject());
    EXPECT_EQ(single->currentID, 0);
    EXPECT_EQ(activePicture(single), 0) << "hidden and shown again";
    std::vector<int> seen;
    // Starting from 1, three taps on three pictures give 2, then 0 by wrapping, then 1 again. With
    // the tap on the single tile that makes four reactions.
    for (int k = 0; k < 3; ++k) {
        tap(three->gameObject());
        seen.push_back(three->currentID);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(activePicture(three), 1);
    EXPECT_EQ(count("PieceRelease"), 4);
}

TEST_F(CycleTilesTest, NonClicksAndMissesChangeNothingAndFireNothing) {
    CycleTile* t = addTile(3, 0, 1, 1);
    engine::GameObject* wall = child("Wall", root);
    wall->addComponent<engine::BoxCollider2D>();
    open(board);
    press(t->gameObject());
    release(false); // a drag, not a click
    // The wall has a collider but no CycleTile, and the null tap after it hits no object; neither
    // may count as a click on a tile.
    tap(wall);
    tap(nullptr);
    EXPECT_EQ(t->currentID, 0);
    EXPECT_EQ(count("PieceRelease"), 0);
    EXPECT_EQ(completed, 0);
}

TEST_F(CycleTilesTest, ASkipShowsTheSolvedPictureAndFinishesOnce) {
    CycleTile* t = addTile(3, 0, 1, 2);
    open(board);
    hub->Skip();
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(solvedPicture->activeSelf());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t->currentID, 0) << "the tiles stay as they were";
    // Both calls come after the finish and must not raise the completion count again.
    board->CheckFinish();
    board->MiniGameSkipped();
    EXPECT_EQ(completed, 1);
}

TEST_F(CycleTilesTest, UnsolvableDataIsReportedWithItsObject) {
    struct Case { const char* what; int pictures, first, second; bool solvable; } cases[] = {
        {"both targets shown", 3, 2, 1, true},
        {"only the second solution can show", 3, 7, 1, true},
        {"neither solution can show", 3, 3, -1, false},
        {"no pictures at all", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        restart();
        // This tile already shows its target 0, so the second tile alone decides whether the board
        // can be solved.
        addTile(3, 0, 0, 0);
        // A solution can show only if its index is below the number of pictures. With three
        // pictures the valid indices are 0 to 2, so 3 and -1 both fail, and with none even 0
        // fails.
        addTile(c.pictures, 0, c.first, c.second);
        engine::LogCapture log;
        open(board);
        EXPECT_EQ(board->Unsolvable().empty(), c.solvable) << c.what;
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "Lock: cannot be solved"), !c.solvable) << c.what;
    }
}

TEST_F(CycleTilesTest, AStartOutsideThePicturesCyclesFromTheFirst) {
    // Plain wrapping would take 9 to 10 % 3 = 1; the tile has to start over at 0 instead. That is
    // also its target, so the one tap solves the board.
    CycleTile* t = addTile(3, 9, 0, 0);
    open(board);
    tap(t->gameObject());
    EXPECT_EQ(t->currentID, 0);
    EXPECT_EQ(activePicture(t), 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(CycleTilesTest, ASolveWhileTheMiniGameIsClosedIsToldWhenItOpens) {
    CycleTile* t = addTile(2, 0, 1, 1);
    // The board is active, but the hub has not been given it as the current mini-game. The solve
    // is therefore remembered by solved(), while finished() and the completion count wait for
    // SetMinigame.
    root->setActive(true); // awake, but not the open mini-game
    controller = board;
    tap(t->gameObject());
    frames(2);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(board->finished());
    EXPECT_TRUE(board->solved()) << "input is refused once solved";
    // With two pictures an accepted tap would turn the tile back from 1 to 0, so a value of 1
    // proves that it was ignored.
    tap(t->gameObject());
    EXPECT_EQ(t->currentID, 1);
    hub->SetMinigame(marker);
    frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(board->finished());
}

// Room N3's flowers: the press steps the flower, its reaction comes before
// the solve test, and releases do nothing.
TEST_F(CycleTilesTest, FlowersStepAtThePressAndFireBeforeTheSolveTest) {
    board->stepAtPress = true;
    board->releaseReaction = "pieceRelease";
    std::vector<int> completedAtReaction;
    // A second listener is needed because the fixture's own one compares with "PieceRelease",
    // while this reaction is spelled with a small p.
    bus->hint.add([this, &completedAtReaction](std::string id, game::CompletionType) {
        if (id == "pieceRelease") completedAtReaction.push_back(completed);
    });
    // Starts on 2 of four pictures: the first press gives 3, the second wraps to 0, which is the
    // target. Both recorded counts must be 0, even that of the solving press.
    CycleTile* flower = addTile(4, 2, 0, 0);
    open(board);
    press(flower->gameObject());
    EXPECT_EQ(flower->currentID, 3) << "stepped at the press";
    release(true);
    EXPECT_EQ(flower->currentID, 3) << "the release does nothing";
    press(flower->gameObject());
    release(false);
    EXPECT_EQ(flower->currentID, 0) << "four pictures wrap; a drag counts too";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedAtReaction, (std::vector<int>{0, 0})) << "the reaction precedes the solve test";
}

} // namespace
