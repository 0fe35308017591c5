// Line drawing: two taps join two points with a copied line and its collider,
// joining again draws nothing, a tap on a line away from the points removes
// it at the end of the frame, a tap near a point does nothing, the finish
// needs exactly the wanted neighbours, a point at the origin can be chosen,
// the line fades, the skip, and data that cannot be solved reported at wake.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "engine/render/LineRenderer.h"
#include "game/puzzles/lines/LineDrawing.h"

#include <cmath>

using namespace lock_test;
using game::DrawnLine;
using game::LineDrawing;
using game::LineStar;

namespace {

// One point of a test drawing. Its place in the vector becomes its index, and wanted names its
// neighbours by that index. A line has to be listed at both ends: if point 0 wants 1, point 1 must
// want 0.
struct Point {
    float x, y;
    std::vector<int> wanted;
};

// A triangle 0-1-2 wanted, with point 3 alone; point 0 at the origin.
const std::vector<Point> kTriangle = {{0, 0, {1, 2}}, {4, 0, {0, 2}}, {0, 4, {0, 1}}, {4, 4, {}}};

class LineDrawingTest : public LockRig {
protected:
    // Builds the whole puzzle under the root while that is still switched off. It must run before
    // openDrawing, because the data is judged at wake; a test that wants bad data changes it
    // between the two.
    void build(const std::vector<Point>& points) {
        drawing = root->addComponent<LineDrawing>();
        engine::GameObject* prefab = child("LineTemplate", root);
        prefab->addComponent<engine::LineRenderer>()->width = 0.2f;
        prefab->addComponent<DrawnLine>();
        // The template stays hidden, so each line copied from it has to be switched on to be seen.
        prefab->setActive(false);
        drawing->lineRendererPrefab = prefab;
        lineParent = child("Lines", root);
        drawing->lineParent = lineParent;
        highlight = child("Highlight", root);
        highlight->setActive(false);
        drawing->tempZvezdaSjaj = highlight;
        // After restart the old entries point into a level that is gone.
        stars.clear();
        for (size_t k = 0; k < points.size(); ++k) {
            engine::GameObject* o = child("Star" + std::to_string(k), root, {points[k].x, points[k].y, 0});
            o->addComponent<engine::BoxCollider2D>()->setSize({0.4f, 0.4f});
            LineStar* s = o->addComponent<LineStar>();
            s->index = static_cast<int>(k);
            s->posibleConnections = points[k].wanted;
            s->sjajZvezde = child("Glow", o);
            s->sjajZvezde->setActive(false);
            drawing->positions.emplace_back(s);
            stars.push_back(o);
        }
    }
    void openDrawing() {
        open(drawing);
        frames(1);
    }
    // Looks a point up by its place in the vector, not by LineStar's index, so it still finds the
    // right one after a test changes an index.
    LineStar* star(int k) const { return stars[static_cast<size_t>(k)]->getComponent<LineStar>(); }
    void join(int a, int b) {
        tap(stars[static_cast<size_t>(a)]);
        tap(stars[static_cast<size_t>(b)]);
    }
    // Taps a bare position. The null object leaves the hit without a collider, so the drawing has
    // only the coordinates to find a line by.
    void tapAt(engine::Vec2 at) {
        press(nullptr, at);
        release(true, at);
    }
    size_t lineCount() const { return drawing->lines().size(); }

    LineDrawing* drawing = nullptr;
    engine::GameObject* lineParent = nullptr;
    engine::GameObject* highlight = nullptr;
    std::vector<engine::GameObject*> stars;
};

TEST_F(LineDrawingTest, TwoTapsDrawALineWithItsColliderAndJoinThePoints) {
    build(kTriangle);
    openDrawing();
    tap(stars[1]);
    EXPECT_TRUE(highlight->activeSelf());
    EXPECT_EQ(highlight->transform().position().x, 4.0f);
    tap(stars[2]);
    EXPECT_FALSE(highlight->activeSelf());
    ASSERT_EQ(lineParent->childCount(), 1u);
    engine::GameObject* line = lineParent->child(0);
    EXPECT_TRUE(line->activeSelf());
    const auto& points = line->getComponent<engine::LineRenderer>()->points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, 4.0f);
    EXPECT_EQ(points[1].y, 4.0f);
    EXPECT_EQ(line->getComponent<DrawnLine>()->startpos, 1);
    EXPECT_EQ(line->getComponent<DrawnLine>()->endpos, 2);
    engine::GameObject* collider = line->child(0);
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->name(), "LineCollider");
    auto* box = collider->getComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    // The line runs from (4, 0) to (0, 4): its length is the root of 16 + 16, about 5.66, its
    // middle is at x 2, and its direction (-4, 4) points at 135 degrees. The box is as high as the
    // template's line is wide, 0.2.
    EXPECT_NEAR(box->size().x, std::sqrt(32.0f), 1e-4);
    EXPECT_NEAR(box->size().y, 0.2f, 1e-6);
    EXPECT_NEAR(collider->transform().position().x, 2.0f, 1e-5);
    EXPECT_NEAR(collider->transform().eulerAngles().z, 135.0f, 1e-3);
    // A line is entered at both of its ends, whichever point was tapped first.
    EXPECT_EQ(star(1)->currentConnections, (std::vector<int>{2}));
    EXPECT_EQ(star(2)->currentConnections, (std::vector<int>{1}));
    EXPECT_TRUE(star(1)->sjajZvezde->activeSelf());
    EXPECT_FALSE(star(0)->sjajZvezde->activeSelf());
    EXPECT_EQ(count("drawLine"), 1);
}

TEST_F(LineDrawingTest, ChoicesThatDrawNothing) {
    struct Case {
        const char* what;
        // In the first case the taps on 0 and 1 draw the line, then 1 and 0 ask for the same pair
        // the other way round: still one line, and no point is left chosen.
        std::vector<std::pair<int, int>> pressRelease; // star pressed, star released on
        size_t lines;
        bool firstChosen;
    };
    const Case cases[] = {
        {"the same pair again, either way round", {{0, 0}, {1, 1}, {1, 1}, {0, 0}}, 1, false},
        {"the first point tapped again stays chosen", {{0, 0}, {0, 0}}, 0, true},
        {"a press on one point released on another", {{0, 1}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        build(kTriangle);
        openDrawing();
        for (auto [on, off] : c.pressRelease) {
            press(stars[static_cast<size_t>(on)]);
            // The rig's release reports the object that was pressed, so a release on a different
            // point has to go to the controller directly.
            drawing->Released({}, true, hitOn(stars[static_cast<size_t>(off)]));
        }
        EXPECT_EQ(lineCount(), c.lines);
        EXPECT_EQ(drawing->hasFirstStar(), c.firstChosen);
        EXPECT_LE(star(0)->currentConnections.size(), 1u) << "a pair is joined once";
    }
}

TEST_F(LineDrawingTest, ATapOnALineAwayFromThePointsRemovesItAtTheEndOfTheFrame) {
    build(kTriangle);
    openDrawing();
    join(0, 1);
    // A second line at point 1, to show that removing 0-1 takes away only its own connection.
    join(1, 3);
    frames(1);
    tapAt({0.3f, 0.0f}); // on the line, within 0.5 of point 0
    EXPECT_EQ(lineCount(), 2u);
    EXPECT_EQ(count("removeLine"), 0);
    tapAt({2.0f, 1.0f}); // near no line
    EXPECT_EQ(lineCount(), 2u);
    tapAt({2.0f, 0.1f});
    EXPECT_EQ(count("removeLine"), 1);
    EXPECT_TRUE(star(0)->currentConnections.empty()) << "its connections go at once";
    EXPECT_EQ(star(1)->currentConnections, (std::vector<int>{3}));
    EXPECT_FALSE(star(0)->sjajZvezde->activeSelf());
    EXPECT_EQ(lineParent->childCount(), 2u) << "the object goes at the end of the frame";
    // The object is still there until the frame ends, so the same spot could find it a second
    // time.
    tapAt({2.0f, 0.1f});
    EXPECT_EQ(count("removeLine"), 1) << "a line being removed is not removed twice";
    frames(1);
    EXPECT_EQ(lineParent->childCount(), 1u);
    join(0, 1);
    EXPECT_EQ(lineCount(), 2u) << "the pair can be joined again";
}

TEST_F(LineDrawingTest, ExactlyTheWantedNeighboursSolveIt) {
    build(kTriangle);
    openDrawing();
    join(0, 1);
    join(1, 2);
    join(2, 3);
    // All three wanted lines are now there, but point 2 has neighbours 1, 3 and 0 where it wants
    // only 0 and 1, and point 3 has one where it wants none.
    join(2, 0);
    EXPECT_FALSE(drawing->finished()) << "an extra line to point 3 keeps it unsolved";
    frames(1);
    tapAt({4.0f, 2.5f}); // not near any point: the 2-3 line is at y 4, so nothing
    // The middle of the 2-3 line. Taking that line away leaves the exact triangle, and the finish
    // is seen at once, before the frame ends.
    tapAt({2.0f, 4.0f});
    EXPECT_TRUE(drawing->finished()) << "point 0 at the origin was chosen like any other";
    EXPECT_EQ(completed, 1);
    join(0, 3);
    EXPECT_EQ(lineCount(), 3u) << "input is closed after the finish";
}

TEST_F(LineDrawingTest, LinesFadeInAfterADelayAndOut) {
    build(kTriangle);
    openDrawing();
    join(0, 1);
    engine::LineRenderer* line = lineParent->child(0)->getComponent<engine::LineRenderer>();
    drawing->FadeOutLines();
    // Part of the way through the fade, which starts without a delay; the next wait brings the
    // total to 0.14 s and its end.
    seconds(0.04);
    EXPECT_GT(line->color.a, 0.0f);
    EXPECT_LT(line->color.a, 1.0f);
    seconds(0.1);
    // The whole colour goes to zero, not only alpha, and the fade in ends on opaque white.
    EXPECT_EQ(line->color, (engine::Color{0, 0, 0, 0}));
    drawing->FadeInLines();
    seconds(0.09);
    EXPECT_EQ(line->color.a, 0.0f) << "a fade in waits 0.1 s";
    seconds(0.15);
    EXPECT_EQ(line->color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(LineDrawingTest, ASkipFinishesWithoutDrawing) {
    build(kTriangle);
    openDrawing();
    join(0, 1);
    hub->Skip();
    EXPECT_TRUE(drawing->finished());
    EXPECT_EQ(completed, 1);
    // The skip neither adds the two lines still wanted nor removes the one already drawn.
    EXPECT_EQ(lineCount(), 1u);
}

TEST_F(LineDrawingTest, DataThatCannotBeSolvedIsReportedWithThePuzzlesPath) {
    struct Case {
        const char* what;
        std::vector<Point> points;
        const char* says;
    };
    // Each case has a single fault. In the fourth, for example, point 1 wants 0 back, so the
    // doubled entry is all there is to report.
    const Case cases[] = {
        {"wanted one way only", {{0, 0, {1}}, {4, 0, {}}}, "point 0 wants point 1, which does not want it back"},
        {"a point that does not exist", {{0, 0, {5}}}, "point 0 wants point 5, which does not exist"},
        {"a line to itself", {{0, 0, {0}}}, "point 0 wants a line to itself"},
        {"one point twice", {{0, 0, {1, 1}}, {4, 0, {0}}}, "point 0 wants one point twice"},
        {"no points", {}, "it has no points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // Capturing starts before the drawing is opened, since the report is written as it wakes.
        engine::LogCapture log;
        build(c.points);
        openDrawing();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.says));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock: cannot be solved"));
        // A puzzle reported as unsolvable can still be passed by a skip.
        hub->Skip();
        EXPECT_EQ(completed, 1);
    }
    restart();
    engine::LogCapture log;
    build(kTriangle);
    // Set after build and before the wake, so points 2 and 3 both carry index 2 when the data is
    // checked.
    star(3)->index = 2;
    openDrawing();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "two points have index 2"));
}

} // namespace
