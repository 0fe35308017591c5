// Colour lines: a line drawn cell by cell from a dot completes on its
// partner, is wiped when the finger lifts early or when it crosses another
// colour's line (both go), cannot enter another dot, its own cells or jump a
// cell; the finish test runs only at a release after a completed or wiped
// line; a press on a finished line changes nothing; bad boards are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/colourlines/ColourLinesMinigame.h"

#include <map>

using namespace lock_test;
using game::ColourCell;
using game::ColourLinesMinigame;

namespace {

class ColourLinesTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        cells.clear();
        board = root->addComponent<ColourLinesMinigame>();
        for (int colour = 1; colour <= 2; ++colour) {
            engine::LineRenderer* l = child("Line" + std::to_string(colour), root)->addComponent<engine::LineRenderer>();
            board->allLineRenderers.emplace_back(l);
        }
    }
    // A 3 x 3 board, 1 apart; `dots` maps a cell (row * 3 + column) to its colour.
    void build(std::map<int, int> dots) {
        for (int k = 0; k < 9; ++k) {
            engine::GameObject* o = child("Cell" + std::to_string(k), root,
                                          {static_cast<float>(k % 3), static_cast<float>(-(k / 3)), 0});
            o->addComponent<engine::BoxCollider2D>();
            ColourCell* c = o->addComponent<ColourCell>();
            c->colorIndex = dots.count(k) ? dots[k] : 0;
            c->colorDot = dots.count(k) > 0;
            board->positions.emplace_back(c);
            cells.push_back(c);
        }
    }
    engine::Vec2 at(int k) const {
        const engine::Vec3 p = cells[static_cast<size_t>(k)]->transform().position();
        return {p.x, p.y};
    }
    // Presses cell `path[0]`, holds over the rest in turn and, when told, lifts.
    void draw(std::vector<int> path, bool letGo = true) {
        press(cells[static_cast<size_t>(path[0])]->gameObject(), at(path[0]));
        for (size_t k = 1; k < path.size(); ++k) hold(at(path[k]));
        if (letGo) release(false, at(path.back()));
    }
    size_t points(int colour) const { return board->allLineRenderers[static_cast<size_t>(colour - 1)]->points.size(); }

    ColourLinesMinigame* board = nullptr;
    std::vector<ColourCell*> cells;
};

// 0 1 2      colour 1: 0 -> 2 along the top row
// 3 4 5      colour 2: 3 -> 8 through 4, 5 or 6, 7
// 6 7 8
TEST_F(ColourLinesTest, JoiningEveryDotOpensTheSafeAtTheReleaseWithoutFillingEveryCell) {
    build({{0, 1}, {2, 1}, {3, 2}, {8, 2}});
    open(board);
    draw({0, 1, 2});
    EXPECT_EQ(points(1), 3u);
    EXPECT_TRUE(cells[0]->isFull && cells[2]->isFull);
    EXPECT_EQ(cells[1]->colorIndex, 1);
    EXPECT_EQ(completed, 0);
    draw({3, 4, 5, 8}, false);
    EXPECT_FALSE(board->drawing());
    EXPECT_EQ(completed, 0) << "judged only at the release";
    release(false);
    EXPECT_EQ(completed, 1) << "cells 6 and 7 stay empty";
    EXPECT_EQ(count("drawLine"), 5);
}

TEST_F(ColourLinesTest, LiftingEarlyOrCrossingAnotherLineWipes) {
    build({{0, 1}, {2, 1}, {3, 2}, {5, 2}});
    open(board);
    draw({0, 1});
    EXPECT_EQ(points(1), 0u) << "an unfinished line is wiped when the finger lifts";
    EXPECT_EQ(cells[1]->colorIndex, 0);
    EXPECT_FALSE(cells[1]->isFull);

    draw({3, 4, 5});
    ASSERT_TRUE(cells[5]->isFull);
    draw({0, 1, 4}, false); // into colour 2's line
    EXPECT_EQ(points(1), 0u);
    EXPECT_EQ(points(2), 0u) << "the other, finished line goes too";
    EXPECT_FALSE(cells[3]->isFull);
    EXPECT_EQ(cells[4]->colorIndex, 0);
    EXPECT_EQ(cells[3]->colorIndex, 2) << "dots keep their colour";
    release(false);
    EXPECT_EQ(completed, 0);
}

TEST_F(ColourLinesTest, ALineCannotEnterAnotherDotItsOwnCellsOrJumpACell) {
    build({{0, 1}, {8, 1}, {1, 2}, {7, 2}});
    open(board);
    draw({0, 1}, false);
    EXPECT_EQ(points(1), 0u) << "another colour's dot";
    hold(at(2)); // two cells away from the line's end
    EXPECT_EQ(points(1), 0u) << "no jump";
    hold(at(3));
    hold(at(4));
    hold(at(3)); // back into its own cell
    EXPECT_EQ(points(1), 3u);
    EXPECT_EQ(cells[3]->colorIndex, 1);
    release(false);
    EXPECT_EQ(points(1), 0u);
}

TEST_F(ColourLinesTest, APressOnAFinishedLineChangesNothing) {
    build({{0, 1}, {2, 1}});
    board->allLineRenderers.resize(1);
    open(board);
    draw({0, 1, 2});
    ASSERT_EQ(completed, 1);
    restart();
    build({{0, 1}, {2, 1}, {6, 2}, {8, 2}});
    open(board);
    draw({0, 1, 2});
    draw({2, 5});
    draw({1, 4});
    EXPECT_EQ(points(1), 3u) << "the finished line stays";
    EXPECT_TRUE(cells[1]->isFull);
}

TEST_F(ColourLinesTest, BoardsThatCannotBeJoinedAreReported) {
    struct Case {
        const char* what;
        std::map<int, int> dots;
        const char* why;
    } cases[] = {
        {"one dot of a colour", {{0, 1}, {2, 1}, {4, 2}}, "colour 2 has 1 dots, not two"},
        {"a colour with no line", {{0, 3}, {2, 3}}, "colour 3 has no line to draw on"},
        {"dots walled in by other dots", {{0, 1}, {8, 1}, {1, 2}, {3, 2}, {4, 2}}, "no chain of free cells"},
    };
    for (const Case& c : cases) {
        restart();
        engine::LogCapture log;
        build(c.dots);
        open(board);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why)) << c.what;
    }
}

} // namespace
