// Arrow grid: arrows shift their row or column cyclically with the tiles'
// places, the release decides (over any collider: shift; over nothing: no
// shift, but the solve test still runs), the solving tap fires its reaction
// before the finish, a skip shows the solved picture with the tiles kept, and
// data whose finishing layout the arrows cannot reach is reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/arrowgrid/ArrowGridMinigame.h"

#include <functional>
#include <map>

using namespace lock_test;
using game::ArrowGridMinigame;
using game::GridArrow;
using game::GridTile;
using Smer = game::GridArrow::Smer;

namespace {

class ArrowGridTest : public LockRig {
protected:
    // GoogleTest makes a new fixture object for each test, so clearing the lists matters when the
    // set-up runs again inside one test. Pointers to tiles and arrows of an earlier world must not
    // carry over into the next case.
    void SetUp() override {
        LockRig::SetUp();
        tiles.clear();
        arrows.clear();
        completedAtRelease.clear();
        // Notes how often the grid had completed at the moment each release reaction was heard. A
        // 0 noted for the solving tap therefore proves that the reaction came before the finish.
        bus->hint.add([this](std::string id, game::CompletionType) {
            if (id == "PieceRelease") completedAtRelease.push_back(completed);
        });
        normal = child("Normal", root);
        solvedPicture = child("Skip", root);
        solvedPicture->setActive(false);
        grid = root->addComponent<ArrowGridMinigame>();
        grid->normalObj = normal;
        grid->skipObj = solvedPicture;
    }

public:
    // A 3 x 3 grid solved at the start, with an arrow of each kind on every line.
    void buildSolved() {
        // Tiles are added row by row, so tile k belongs on cell (k / 3, k % 3) and a solved
        // layout() reads 0 to 8 in order.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) addTile(r, c, r, c);
        // Row and column are both k, so one number names the line whichever way the arrow points:
        // a left or right arrow uses it as its row, an up or down arrow as its column.
        for (Smer s : {Smer::Levo, Smer::Desno, Smer::Gore, Smer::Dole})
            for (int k = 0; k < 3; ++k) addArrow(k, k, s);
    }
    // Takes the cell the tile stands on first and its finishing cell second. The object is placed
    // to match the standing cell, which layout() checks later.
    GridTile* addTile(int r, int c, int fr, int fc) {
        engine::GameObject* o = child("Tile" + std::to_string(tiles.size()), normal, place(r, c));
        o->addComponent<engine::BoxCollider2D>();
        GridTile* t = o->addComponent<GridTile>();
        t->red = r;
        t->kolona = c;
        t->finishRed = fr;
        t->finishKolona = fc;
        grid->puzlePieces.emplace_back(t);
        tiles.push_back(t);
        return t;
    }
    void addArrow(int red, int kolona, Smer smer) {
        engine::GameObject* o = child("Arrow" + std::to_string(arrows.size()), normal);
        o->addComponent<engine::BoxCollider2D>();
        GridArrow* a = o->addComponent<GridArrow>();
        a->red = red;
        a->kolona = kolona;
        a->smer = smer;
        // The key joins the direction with row and column as one number, so an arrow at row 2 and
        // column 2 is stored under 22. A second arrow with the same three values would replace the
        // first here.
        arrows[{static_cast<int>(smer), red * 10 + kolona}] = a;
    }
    // Finds just the arrows whose row and column are equal, as buildSolved() makes them. For an
    // absent arrow, at() throws instead of returning null.
    engine::GameObject* arrow(Smer smer, int line) {
        return arrows.at({static_cast<int>(smer), line * 10 + line})->gameObject();
    }
    // Columns run to the right and rows downwards, so cell (2, 1) lies at (1, -2, 0).
    static engine::Vec3 place(int r, int c) { return {static_cast<float>(c), static_cast<float>(-r), 0}; }
    // The tile numbers as they stand, row by row; every tile's place must match its cell.
    std::vector<int> layout() const {
        // A cell that no tile claims keeps its -1, so a lost or doubled tile shows up in the
        // comparison. The index below fits nine cells, so every tile must stand within rows and
        // columns 0 to 2.
        std::vector<int> out(9, -1);
        for (size_t k = 0; k < tiles.size(); ++k) {
            const GridTile* t = tiles[k];
            EXPECT_EQ(t->transform().localPosition(), place(t->red, t->kolona)) << "tile " << k << " off its cell";
            out[static_cast<size_t>(t->red * 3 + t->kolona)] = static_cast<int>(k);
        }
        return out;
    }
    // Starts the grid as the solved one shifted by `taps`, with the finishing cells kept.
    void scramble(std::initializer_list<std::pair<Smer, int>> taps) {
        // Shifts the grid directly, without a press or release, so no reaction is counted for it.
        // Call it after the tiles are added, since it moves those already there.
        for (auto [s, line] : taps) grid->RearangeObjects(line, line, s);
    }

    ArrowGridMinigame* grid = nullptr;
    engine::GameObject* normal = nullptr;
    engine::GameObject* solvedPicture = nullptr;
    std::vector<GridTile*> tiles;
    std::map<std::pair<int, int>, GridArrow*> arrows;
    std::vector<int> completedAtRelease;
};

TEST_F(ArrowGridTest, ArrowsShiftTheirLineCyclicallyAndOppositeOrRepeatedShiftsRestoreIt) {
    struct Case {
        const char* what;
        std::vector<std::pair<Smer, int>> taps;
        // For each cell, the cell whose tile ends up there, counted row by row from 0. {2, 0, 1,
        // ...} says that the first cell receives what stood on the third.
        std::vector<int> expected;
    } cases[] = {
        {"right moves the row right, the last tile in at the left", {{Smer::Desno, 0}}, {2, 0, 1, 3, 4, 5, 6, 7, 8}},
        {"left moves the row left, the first tile in at the right", {{Smer::Levo, 1}}, {0, 1, 2, 4, 5, 3, 6, 7, 8}},
        {"down moves the column down, the bottom tile in at the top", {{Smer::Dole, 2}}, {0, 1, 8, 3, 4, 2, 6, 7, 5}},
        {"up moves the column up, the top tile in at the bottom", {{Smer::Gore, 0}}, {3, 1, 2, 6, 4, 5, 0, 7, 8}},
        {"left then right", {{Smer::Levo, 2}, {Smer::Desno, 2}}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"three lefts", {{Smer::Levo, 0}, {Smer::Levo, 0}, {Smer::Levo, 0}}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"a row then a column, on the cells as they then stand",
         {{Smer::Desno, 0}, {Smer::Dole, 0}},
         {6, 0, 1, 2, 4, 5, 3, 7, 8}},
    };
    for (const Case& c : cases) {
        restart();
        buildSolved();
        scramble({{Smer::Levo, 1}, {Smer::Gore, 1}}); // off the solution, so no tap finishes
        // The scramble gives {0, 5, 2, 4, 7, 3, 6, 1, 8}, so the expected tables cannot be
        // compared with tile numbers directly and are applied to this layout instead.
        const std::vector<int> start = layout();
        open(grid);
        for (auto [s, line] : c.taps) tap(arrow(s, line));
        std::vector<int> expected(9);
        // Turns the table of cells into tile numbers. For the right shift of row 0 the first three
        // become start[2], start[0] and start[1], which are 2, 0 and 5.
        for (size_t k = 0; k < 9; ++k) expected[k] = start[static_cast<size_t>(c.expected[k])];
        EXPECT_EQ(layout(), expected) << c.what;
        EXPECT_EQ(count("PieceRelease"), static_cast<long>(c.taps.size())) << c.what;
    }
}

TEST_F(ArrowGridTest, TheReleaseDecides_OverAnyColliderItShifts_OverNothingOnlyTheSolveTestRuns) {
    buildSolved();
    // Keeps the grid off its solution. Otherwise the solve test at the first release that leaves
    // the layout alone would finish it, and the later presses would be refused.
    scramble({{Smer::Desno, 0}});
    open(grid);
    const std::vector<int> start = layout();

    press(arrow(Smer::Levo, 1));
    // Tile 8 stands in row 2 while the pressed arrow belongs to row 1, so the shift follows the
    // arrow that was pressed and not the object under the release.
    controller->Released({}, false, hitOn(tiles[8]->gameObject())); // a drag ending over a tile
    EXPECT_NE(layout(), start) << "a release over another object shifts the pressed arrow's row";
    EXPECT_EQ(count("PieceRelease"), 1);
    // The opposite arrow undoes the shift, so `start` can serve as the reference again. This tap
    // is also the second of the two reactions counted below.
    tap(arrow(Smer::Desno, 1));
    ASSERT_EQ(layout(), start);

    press(arrow(Smer::Desno, 2));
    // Passes true where the shifting release above passed false, and still nothing moves: what
    // decides is whether a collider was hit.
    controller->Released({}, true, hitOn(nullptr));
    EXPECT_EQ(layout(), start) << "a release over nothing shifts nothing";
    EXPECT_EQ(count("PieceRelease"), 2) << "and fires nothing";

    tap(tiles[4]->gameObject()); // not an arrow
    EXPECT_EQ(layout(), start);
    EXPECT_EQ(completed, 0);
}

TEST_F(ArrowGridTest, TheSolveTestRunsAtAReleaseOverNothing) {
    // Left unscrambled on purpose: the release shifts nothing, so the finish can only come from
    // testing the layout as it already stands.
    buildSolved();
    open(grid);
    press(arrow(Smer::Levo, 0));
    controller->Released({}, true, hitOn(nullptr));
    EXPECT_EQ(completed, 1) << "a grid that stands solved finishes at the next arrow release";
}

TEST_F(ArrowGridTest, TheSolvingTapShiftsAndFiresBeforeTheFinishAndLaterInputIsRefused) {
    buildSolved();
    // Row 0 and column 2 share a cell, so the shifts must be undone in reverse order. The grid
    // goes from {2, 0, 8, 3, 4, 1, 6, 7, 5} by the up tap to {2, 0, 1, 3, 4, 5, 6, 7, 8}, and by
    // the left tap to the solution.
    scramble({{Smer::Desno, 0}, {Smer::Dole, 2}});
    open(grid);
    tap(arrow(Smer::Gore, 2));
    EXPECT_EQ(completed, 0);
    tap(arrow(Smer::Levo, 0));
    EXPECT_EQ(completed, 1);
    // One entry for each of the two taps. The second 0 belongs to the solving tap, though
    // `completed` is 1 by the time this line runs.
    ASSERT_EQ(completedAtRelease, (std::vector<int>{0, 0}));
    const std::vector<int> solvedLayout = layout();
    // Were it accepted, this tap would turn row 0 into 1, 2, 0, so an unchanged layout shows that
    // it was refused.
    tap(arrow(Smer::Levo, 0));
    EXPECT_EQ(layout(), solvedLayout) << "a finished grid takes no taps";
    EXPECT_EQ(completed, 1);
}

TEST_F(ArrowGridTest, ASkipShowsTheSolvedPictureAndKeepsTheTiles) {
    buildSolved();
    scramble({{Smer::Desno, 1}});
    open(grid);
    // Row 1 reads 5, 3, 4 here, which is not solved, so a skip that put the tiles on their
    // finishing cells would be noticed.
    const std::vector<int> start = layout();
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(solvedPicture->activeSelf());
    EXPECT_EQ(layout(), start);
}

TEST_F(ArrowGridTest, DataTheArrowsCannotSolveIsReportedWithTheObject) {
    struct Case {
        const char* what;
        // Gets the fixture as an argument because the lambdas capture nothing. The test body is in
        // a derived class, which cannot reach protected members through a base reference, so the
        // helpers and lists used here have to be public.
        std::function<void(ArrowGridTest&)> build;
        const char* why; // empty: solvable, nothing reported
    } cases[] = {
        {"a scrambled grid with all arrows", [](ArrowGridTest& t) {
             t.buildSolved();
             t.scramble({{Smer::Desno, 0}, {Smer::Gore, 2}});
         }, ""},
        // every shift is a 3-cycle, so two swapped tiles can never be put back
        {"two tiles swapped", [](ArrowGridTest& t) {
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c) t.addTile(r, c, r, c);
             // Trades the finishing columns of two tiles in row 0. The set of finishing cells
             // stays the same, so the report has to come from what the arrows can reach and not
             // from a mismatch of cells.
             std::swap(t.tiles[0]->finishKolona, t.tiles[1]->finishKolona);
             for (int k = 0; k < 3; ++k) t.addArrow(k, k, Smer::Desno);
         }, "the arrows cannot bring every tile"},
        {"a row without arrows", [](ArrowGridTest& t) {
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c) t.addTile(r, c, r, c);
             // Row 2 now reads 8, 6, 7 and the only arrow belongs to row 0, so nothing can turn it
             // back.
             t.scramble({{Smer::Desno, 2}});
             t.addArrow(0, 0, Smer::Desno);
         }, "the arrows cannot bring every tile"},
        {"two tiles on one cell", [](ArrowGridTest& t) {
             t.addTile(0, 0, 0, 0);
             t.addTile(0, 0, 0, 1);
         }, "two tiles stand on one cell"},
        {"a finishing cell off the grid", [](ArrowGridTest& t) {
             t.addTile(0, 0, 0, 0);
             // The tiles stand on columns 0 and 1 but finish on columns 0 and 3, so the two sets
             // of cells differ.
             t.addTile(0, 1, 0, 3);
         }, "the finishing cells are not the cells"},
    };
    for (const Case& c : cases) {
        restart();
        // Opened after the restart and before the build, so it holds the messages of this case
        // alone.
        engine::LogCapture log;
        c.build(*this);
        open(grid);
        if (*c.why) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why)) << c.what;
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock")) << c.what << ": the object is named";
        } else {
            EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << c.what;
        }
    }
}

} // namespace
