// The tube row: a tube let go by another pours its top run of one colour
// while the other shows that colour on top (or is empty) and has room, one
// "pieceRelease" a layer; the tube let go is the one that slid nearest (by
// the travel and reach rules); held, the tube slides sideways only while its
// drawing tilts and follows the finger; four layers of colour 1 bring out
// the blue vial in that tube's place (a skip: in the last one's), once; and
// data that cannot be shown or solved is reported with the object's path.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/pouring/TubeRowMinigame.h"

#include <cmath>

using namespace lock_test;

namespace {

// Colour indices run from 0 to 3 by default, so a layer of colour 5 has no child to show it.
constexpr int kColours = 4;

// Tests call build() before the other helpers, because those reach the tubes through `row`.
class TubeRowTest : public LockRig {
protected:
    game::TubeRowMinigame* row = nullptr;
    engine::GameObject* vial = nullptr;

    void build(const std::vector<std::pair<float, std::vector<int>>>& tubes, int colours = kColours) {
        row = root->addComponent<game::TubeRowMinigame>();
        // The vial starts far from the tubes, so finding it later in a tube's place proves that it
        // was moved there.
        vial = child("BlueVial", root, {40, 0, 0});
        row->plavaEpruvetaCollect = vial;
        for (const auto& [x, layers] : tubes) row->allEpruvete.emplace_back(tube(x, layers, colours));
    }
    // Builds a tube with one drawing below it, holding first the marking line and then one holder
    // per layer place, bottom first, with a child for each colour. The order matters: tests take
    // the marking line as the drawing's first child and the bottom holder as its second, and
    // shown() reads a colour from the child's index.
    game::PouringTube* tube(float x, const std::vector<int>& layers, int colours) {
        engine::GameObject* o = child("Tube" + std::to_string(row->allEpruvete.size()), root, {x, 0, 0});
        o->addComponent<engine::BoxCollider2D>();
        o->addComponent<engine::SpriteRenderer>();
        auto* t = o->addComponent<game::PouringTube>();
        t->colorIndexList = layers;
        engine::GameObject* drawing = child("Drawing", o);
        drawing->addComponent<engine::SpriteRenderer>();
        child("Crtica", drawing)->addComponent<engine::SpriteRenderer>();
        for (int place = 0; place < game::PouringTube::kCapacity; ++place) {
            engine::GameObject* holder = child("Layer" + std::to_string(place), drawing);
            for (int c = 0; c < colours; ++c) child("Colour" + std::to_string(c), holder)->addComponent<engine::SpriteRenderer>();
            t->colorBases.emplace_back(holder);
        }
        return t;
    }
    game::PouringTube& at(size_t k) { return *row->allEpruvete.at(k); }
    static engine::Vec2 xy(const engine::GameObject* o) {
        const engine::Vec3 p = o->transform().position();
        return {p.x, p.y};
    }
    // Tube k pressed, held `dx` to the side (and `dy` up), let go there.
    void slide(size_t k, float dx, float dy = 0) {
        // The finger grips the tube at its own position, so dx and dy are exactly the finger's
        // travel. The hold at half way makes the slide a movement in two steps instead of a single
        // jump.
        const engine::Vec2 from = xy(at(k).gameObject());
        press(at(k).gameObject(), from);
        hold(from + engine::Vec2{dx * 0.5f, dy * 0.5f});
        hold(from + engine::Vec2{dx, dy});
        release(false, from + engine::Vec2{dx, dy});
        frames(2);
    }
    // The travel is the distance in x between the two tubes: from -1.1 to 1.1 it is 2.2.
    void pour(size_t from, size_t to) { slide(from, at(to).transform().position().x - at(from).transform().position().x); }
    // The colour each layer place of tube k shows (-1: none), bottom first.
    std::vector<int> shown(size_t k) {
        std::vector<int> out;
        for (const auto& holder : at(k).colorBases) {
            int seen = -1;
            // A second active colour in one place turns the result into -2, and it stays there. No
            // expected list contains -2, so a place showing two colours at once fails the
            // comparison.
            for (size_t c = 0; c < holder->children().size(); ++c)
                if (holder->children()[c]->activeSelf()) seen = seen == -1 ? static_cast<int>(c) : -2;
            out.push_back(seen);
        }
        return out;
    }
    static bool near(engine::Vec2 a, engine::Vec2 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; }
    // Fills a layer list up to the tube's capacity with -1, the mark shown() uses for an empty
    // place: {3} becomes {3, -1, -1, -1}.
    static std::vector<int> drawn(std::vector<int> layers) {
        layers.resize(game::PouringTube::kCapacity, -1);
        return layers;
    }
};

TEST_F(TubeRowTest, ALetGoTubePoursItsTopRunWhileTheOtherMatchesAndHasRoom) {
    struct Case {
        const char* what;
        std::vector<int> from, to, fromAfter, toAfter;
    } cases[] = {
        {"another colour on top", {1, 2}, {3}, {1, 2}, {3}},
        {"onto an empty tube: the whole run", {3, 2, 2}, {}, {3}, {2, 2}},
        {"the run stops at another colour", {2, 1, 1}, {1}, {2}, {1, 1, 1}},
        {"as far as the other has room", {1, 1, 1}, {2, 1, 1}, {1, 1}, {2, 1, 1, 1}},
        {"a full tube is refused", {2}, {2, 2, 2, 2}, {2}, {2, 2, 2, 2}},
        {"an empty tube pours nothing", {}, {3}, {}, {3}},
    };
    for (const Case& c : cases) {
        restart();
        build({{-1.1f, c.from}, {1.1f, c.to}});
        open(row);
        frames(1);
        // Checking the drawing before the pour shows that opening the row alone displays the
        // authored layers.
        EXPECT_EQ(shown(0), drawn(c.from)) << c.what << ": the starting layers";
        pour(0, 1);
        EXPECT_EQ(at(0).colorIndexList, c.fromAfter) << c.what;
        EXPECT_EQ(at(1).colorIndexList, c.toAfter) << c.what;
        EXPECT_EQ(shown(0), drawn(c.fromAfter)) << c.what;
        EXPECT_EQ(shown(1), drawn(c.toAfter)) << c.what;
        // The growth of the receiving tube is the number of layers poured: from {1} to {1, 1, 1}
        // makes two reactions, and a refused pour makes none.
        EXPECT_EQ(count("pieceRelease"), static_cast<long>(c.toAfter.size() - c.to.size())) << c.what << ": one a layer";
        EXPECT_EQ(completed, 0) << c.what;
    }
}

TEST_F(TubeRowTest, TheTubeLetGoIsTheNearestInXWithinTheTravelAndReachRules) {
    struct Case {
        const char* what;
        float otherX, slideX, slideY;
        bool pours;
    } cases[] = {
        {"a short slide with no tube near in x", 2.0f, 0.3f, 0, false},
        {"a short slide with a tube within 0.65 in x", 0.6f, 0.1f, 0, true},
        {"a long slide to the tube", 2.0f, 2.0f, 0, true},
        {"a long slide that stops short of the reach", 4.0f, 1.5f, 0, false},
        {"a slide raised by the finger: the tube keeps its height", 2.0f, 2.0f, 3.0f, true},
    };
    for (const Case& c : cases) {
        restart();
        // The first tube has a single layer of colour 3 on top of colour 2, so a successful pour
        // moves exactly one layer and the second tube goes from 1 to 2.
        build({{0, {2, 3}}, {c.otherX, {3}}});
        open(row);
        // What counts is the gap in x at release. A slide of 0.1 towards a tube at 0.6 leaves 0.5,
        // inside the 0.65 limit, while 0.3 towards 2.0 leaves 1.7. The long slide of 1.5 towards
        // 4.0 still leaves 2.5 and is refused.
        slide(0, c.slideX, c.slideY);
        EXPECT_EQ(at(1).Layers(), c.pours ? 2 : 1) << c.what;
        // The return is checked in every case, since the tube goes back whether or not it poured.
        EXPECT_TRUE(near(xy(at(0).gameObject()), {0, 0})) << c.what << ": the tube is back on its place";
    }
}

TEST_F(TubeRowTest, AHeldTubeSlidesSidewaysWhileItsDrawingTiltsAndFollowsInsideTheBox) {
    build({{0, {1}}, {2.2f, {}}});
    open(row);
    engine::GameObject* tubeObject = at(0).gameObject();
    engine::GameObject* drawing = at(0).Drawing();
    auto order = [](engine::GameObject* o) { return o->getComponent<engine::SpriteRenderer>()->sortingOrder; };
    engine::GameObject* mark = drawing->children().front();
    press(tubeObject, {0, 0.5f});
    EXPECT_TRUE(near(xy(drawing), {2.3f, 0.5f})) << "the pouring pose: beside the tube at the finger's height";
    EXPECT_NEAR(drawing->transform().eulerAngles().z, 45.0f, 1e-3f);
    // While the tube is held its sorting orders are 4 above those at rest: 6 against 2 for the
    // drawing, 5 against 1 for the layers.
    EXPECT_EQ(order(drawing), 6);
    EXPECT_EQ(order(mark), 6) << "the marking line draws above the layers";
    // Child 0 is the marking line, so child 1 is the bottom layer's holder.
    EXPECT_EQ(order(drawing->children().at(1)->children().front()), 5);
    hold({9, 5.5f}); // far past the box: x stops at 6, the drawing at (6, 5)
    EXPECT_TRUE(near(xy(tubeObject), {6, 0})) << "the tube moves only sideways, inside the box";
    EXPECT_TRUE(near(xy(drawing), {6, 5}));
    release(false, {9, 5.5f});
    EXPECT_TRUE(near(xy(tubeObject), {0, 0}));
    EXPECT_TRUE(near(xy(drawing), {0, 0}));
    EXPECT_NEAR(drawing->transform().eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_EQ(order(drawing), 2);
    EXPECT_EQ(order(drawing->children().at(1)->children().front()), 1);
}

TEST_F(TubeRowTest, FourLayersOfColourOneBringOutTheBlueVialInThatTubesPlaceOnce) {
    build({{-2.2f, {2, 1, 1}}, {0, {1, 1}}, {2.2f, {3}}});
    open(row);
    pour(0, 1); // both of its top layers fill tube 1 with colour 1
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(row->FinishID(), 1);
    EXPECT_FALSE(at(1).gameObject()->activeSelf()) << "the solved tube stays";
    EXPECT_TRUE(near(xy(vial), {0, 0})) << "the blue vial is not where the tube was";
    EXPECT_EQ(count("pieceRelease"), 2);
    // This slide ends at x 0, where the solved tube stood, so it would be a pour attempt if the
    // row were still in play.
    slide(2, -2.2f);
    // Calling the check directly on a finished row must not raise the completion count again.
    row->CheckFinish();
    frames(2);
    EXPECT_EQ(completed, 1) << "a finished row takes no more pours and finishes once";
    EXPECT_EQ(at(2).Layers(), 1);
}

TEST_F(TubeRowTest, ASkipPutsTheBlueVialInTheLastTubesPlace) {
    build({{-1.1f, {1, 2}}, {1.1f, {3}}});
    open(row);
    press(at(0).gameObject(), {-1.1f, 0});
    // The tube is still held when the skip comes, and no release follows, so the row itself has to
    // put it back.
    hold({0.5f, 0});
    game::MinigameController::instance->Skip();
    frames(2);
    EXPECT_EQ(completed, 1);
    // The last tube gives up its place although it holds a single layer of colour 3; a skip does
    // not look at the contents.
    EXPECT_FALSE(at(1).gameObject()->activeSelf());
    EXPECT_TRUE(near(xy(vial), {1.1f, 0}));
    root->setActive(false);
    EXPECT_TRUE(near(xy(at(0).gameObject()), {-1.1f, 0})) << "a tube held as the close-up shuts is not put back";
}

TEST_F(TubeRowTest, DataThatCannotBeShownOrSolvedIsReportedWithItsPath) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> layers;
        int colours;
        const char* says;
    } cases[] = {
        {"too few layers of colour 1", {{1, 2}, {1, 1}, {}}, kColours, "no pours"},
        {"layers no pour can free", {{1, 1, 1, 2}, {2, 2, 2, 1}}, kColours, "no pours"},
        {"a colour the holders cannot show", {{1, 5}, {1, 1, 1}}, kColours, "cannot show colour 5"},
        {"more layers than a tube holds", {{1, 1, 1, 2, 1}, {}}, kColours, "more than 4"},
        {"a single tube", {{1, 1, 1}}, kColours, "pouring needs two"},
        {"solved before any pour", {{1, 1, 1, 1}, {2}}, kColours, "before any pour"},
    };
    // The first case has three layers of colour 1 where four are needed. In the second there are
    // four, but both tubes are full and no pour has room. The fourth case puts five layers into a
    // tube that holds four.
    for (const Case& c : cases) {
        restart();
        // The capture is in place before the row is built and opened, so a report from either step
        // is caught.
        engine::LogCapture log;
        std::vector<std::pair<float, std::vector<int>>> tubes;
        for (size_t k = 0; k < c.layers.size(); ++k) tubes.push_back({static_cast<float>(k) * 2.2f, c.layers[k]});
        build(tubes, c.colours);
        open(row);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock")) << c.what << ": the report names the object";
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.says)) << c.what;
        game::MinigameController::instance->Skip();
        frames(2);
        EXPECT_EQ(completed, 1) << c.what << ": a skip still finishes it";
    }
}

TEST_F(TubeRowTest, TheSearchFindsAShortestWayAndTheRowPlaysIt) {
    // Colour 1 occurs exactly four times, spread over three tubes, so each of those layers has to
    // end up in the same tube.
    const std::vector<std::vector<int>> layers = {{1, 2, 1, 3}, {3, 1, 2}, {2, 1}, {}};
    const auto way = game::TubeRowMinigame::Solution(layers);
    ASSERT_TRUE(way);
    EXPECT_EQ(way->size(), 6u);
    build({{-3.3f, layers[0]}, {-1.1f, layers[1]}, {1.1f, layers[2]}, {3.3f, layers[3]}});
    open(row);
    // Playing the way through real slides checks the search against the row's own rules: a pour
    // the row refused would leave the layers different from what the later steps expect.
    for (const auto& [from, to] : *way) pour(static_cast<size_t>(from), static_cast<size_t>(to));
    EXPECT_EQ(completed, 1);
}

} // namespace
