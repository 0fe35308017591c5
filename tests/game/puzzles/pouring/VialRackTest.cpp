// The vial rack: each vial's layers are copies of the colour templates (the
// bottom place in the bottom shape), a vial dropped on another pours its top
// run of one colour, any colour, a layer every 0.2 s while the other has
// room, and goes back; one dropped beside the vials or clicked goes back
// untouched; exactly three vials of one colour solve it 0.2 s after a pour,
// showing the blue vial at the blue one (a fourth makes it no solve); a skip
// finishes without it; vials in a pour cannot be taken, and one pouring as
// the close-up shuts goes back upright; data that cannot be
// poured or solved is reported with the object's path.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/pouring/VialRackMinigame.h"

#include <cmath>

using namespace lock_test;

namespace {

// Indexed by k % 3 in build(), so colour numbers 1 and 4 are both Red, 2 and 5 Blue, 3 and 6
// Yellow; 1 to 3 are the upper shapes, 4 to 6 the bottom ones.
const char* kNames[] = {"Red", "Blue", "Yellow"};

class VialRackTest : public LockRig {
protected:
    game::VialRackMinigame* rack = nullptr;
    engine::GameObject* blue = nullptr;
    std::vector<engine::GameObject*> templates;

    // Vials at x = 0, 2, 4, ... with their starting colours by place, top first.
    void build(const std::vector<std::vector<int>>& starts, int templateCount = 6) {
        rack = root->addComponent<game::VialRackMinigame>();
        blue = child("BlueVial", root, {40, 0, 0});
        // Hidden and far off at x = 40, so being active and standing at a vial's x tells that the
        // solve showed and moved it.
        blue->setActive(false);
        rack->blueVial = blue;
        engine::GameObject* holder = child("Templates", root);
        holder->setActive(false);
        templates.clear();
        for (int k = 0; k < templateCount; ++k) {
            engine::GameObject* t = child(std::string(kNames[k % 3]) + (k >= 3 ? "Bottom" : "Layer"), holder);
            t->addComponent<engine::SpriteRenderer>();
            auto* layer = t->addComponent<game::VialLayer>();
            layer->colorIndex = k + 1;
            layer->color = kNames[k % 3];
            templates.push_back(t);
        }
        for (size_t k = 0; k < starts.size(); ++k) {
            engine::GameObject* o = child("Vial" + std::to_string(k), root, {2.0f * static_cast<float>(k), 0, 0});
            o->addComponent<engine::SpriteRenderer>();
            o->addComponent<engine::BoxCollider2D>()->setSize({0.8f, 2.6f});
            auto* vial = o->addComponent<game::RackVial>();
            for (int j = 0; j < 4; ++j) vial->pozicije.emplace_back(child("Place" + std::to_string(j), o, {0, 0.9f - 0.6f * static_cast<float>(j), 0}));
            for (engine::GameObject* t : templates) vial->boje.emplace_back(t);
            vial->nizBojaZaInstanciranjeNaPocetku = starts[k];
            rack->allObjects.emplace_back(vial);
        }
        // Opened only once vials, templates and starts are wired, because callers expect the
        // layers, or the data report, as soon as build() returns.
        open(rack);
        frames(1);
    }
    game::RackVial& vial(size_t k) { return *rack->allObjects.at(k); }
    // The colour numbers by place, top first (0: empty).
    std::vector<int> colours(size_t k) {
        std::vector<int> out;
        for (size_t j = 0; j < 4; ++j) out.push_back(vial(k).LayerAt(j) ? vial(k).LayerAt(j)->colorIndex : 0);
        return out;
    }
    static engine::Vec2 xy(const engine::GameObject* o) {
        const engine::Vec3 p = o->transform().position();
        return {p.x, p.y};
    }
    // A drag is a press at the vial's centre, one hold at the target and a release there; a click
    // leaves out the hold and lets go where it pressed, so `to` is then ignored.
    void drop(size_t from, engine::Vec2 to, bool click = false) {
        const engine::Vec2 at = xy(vial(from).gameObject());
        press(vial(from).gameObject(), at);
        if (!click) hold(to);
        release(click, click ? at : to);
    }
    void dropOn(size_t from, size_t to) { drop(from, xy(vial(to).gameObject())); }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(VialRackTest, LayersAreCopiesOfTheTemplatesInTheShapeOfTheirPlace) {
    // In the last case all four layers of {3, 3, 3, 6} are yellow, but the receiver has two empty
    // places, so two layers move and {0, 0, 3, 6} stays.
    struct Case { const char* what; std::vector<int> from, to, fromAfter, toAfter; } cases[] = {
        {"colour 1 onto an empty vial lands on the bottom place in the bottom shape",
         {0, 0, 1, 5}, {0, 0, 0, 0}, {0, 0, 0, 5}, {0, 0, 0, 4}},
        {"colour 4 onto a place above the bottom takes the upper shape", {0, 0, 0, 4}, {0, 0, 0, 5}, {0, 0, 0, 0}, {0, 0, 1, 5}},
        {"any colour goes onto any vial with room", {0, 0, 3, 4}, {0, 0, 2, 5}, {0, 0, 0, 4}, {0, 3, 2, 5}},
        {"the whole run of one colour, not the layer below", {0, 2, 2, 4}, {0, 0, 0, 6}, {0, 0, 0, 4}, {0, 2, 2, 6}},
        {"as far as the other has room: the rest stays", {3, 3, 3, 6}, {0, 0, 1, 5}, {0, 0, 3, 6}, {3, 3, 1, 5}},
    };
    for (const Case& c : cases) {
        restart();
        build({c.from, c.to});
        EXPECT_EQ(colours(0), c.from) << c.what << ": the starting copies";
        dropOn(0, 1);
        seconds(2);
        EXPECT_EQ(colours(0), c.fromAfter) << c.what;
        EXPECT_EQ(colours(1), c.toAfter) << c.what;
        EXPECT_TRUE(xy(vial(0).gameObject()).x == 0 && xy(vial(0).gameObject()).y == 0) << c.what << ": the vial is back";
    }
}

TEST_F(VialRackTest, APourGoesALayerEveryFifthOfASecondWithTheVialTiltedOverTheOther) {
    // Two layers at 0.2 s each: the checks at 0.25, 0.45 and 0.65 s fall three frames after the
    // first arrival, the second arrival and the end of the pour, so a frame's rounding cannot tip
    // them.
    build({{0, 2, 2, 4}, {0, 0, 0, 4}});
    dropOn(0, 1);
    EXPECT_EQ(colours(0), (std::vector<int>{0, 0, 2, 4})) << "the first layer leaves at the drop";
    EXPECT_NEAR(vial(0).transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(xy(vial(0).gameObject()).x, 4.5f, 1e-4f) << "tilted up and to the right of the drop";
    EXPECT_TRUE(rack->Pouring());
    seconds(0.25);
    EXPECT_EQ(colours(1), (std::vector<int>{0, 0, 2, 4}));
    seconds(0.2);
    EXPECT_EQ(colours(1), (std::vector<int>{0, 2, 2, 4}));
    seconds(0.2);
    EXPECT_FALSE(rack->Pouring());
    EXPECT_NEAR(vial(0).transform().eulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(VialRackTest, AVialDroppedBesideTheOthersOrClickedGoesBackUntouched) {
    // The point (1, 2) lies between the vials, whose colliders reach to x = 0.4 and start again at
    // 1.6, and above their tops at y 1.3; a click ignores its empty point.
    struct Case { const char* what; bool click; engine::Vec2 to; } cases[] = {
        {"dropped beside every vial", false, {1.0f, 2.0f}},
        {"clicked", true, {}},
    };
    for (const Case& c : cases) {
        restart();
        build({{0, 0, 1, 4}, {0, 0, 0, 5}});
        drop(0, c.to, c.click);
        seconds(0.5);
        EXPECT_EQ(colours(0), (std::vector<int>{0, 0, 1, 4})) << c.what;
        EXPECT_EQ(colours(1), (std::vector<int>{0, 0, 0, 5})) << c.what;
        EXPECT_TRUE(xy(vial(0).gameObject()).x == 0 && xy(vial(0).gameObject()).y == 0) << c.what;
        EXPECT_EQ(count("piecePress"), 1) << c.what;
        EXPECT_EQ(count("pieceRelease"), 1) << c.what;
    }
}

TEST_F(VialRackTest, ExactlyThreeVialsOfOneColourSolveItWithTheBlueVialAtTheBlueOne) {
    // The yellow 6 lands on {0, 3, 3, 6} as a 3 and fills it; with the full red and blue vials
    // that makes three, and the extra {3, 3, 3, 6} makes four.
    struct Case { const char* what; std::vector<std::vector<int>> starts; bool solves; } cases[] = {
        {"three of one colour after the pour", {{0, 3, 3, 6}, {1, 1, 1, 4}, {2, 2, 2, 5}, {0, 0, 0, 6}}, true},
        {"a fourth of one colour", {{0, 3, 3, 6}, {1, 1, 1, 4}, {2, 2, 2, 5}, {0, 0, 0, 6}, {3, 3, 3, 6}}, false},
    };
    for (const Case& c : cases) {
        restart();
        build(c.starts);
        dropOn(3, 0); // the fourth yellow layer
        // One layer takes 0.2 s and the solve follows 0.2 s later, so 0.6 s covers both with 0.2 s
        // to spare.
        seconds(0.6);
        // Pairs() numbers colours from 0 whatever the shape, so yellow 3 and 6 both read 2.
        // Asserted, because without the full vial the expectations below would say nothing about
        // the solve.
        ASSERT_EQ(vial(0).Pairs(), (std::vector<int>{2, 2, 2, 2})) << c.what;
        EXPECT_EQ(completed, c.solves ? 1 : 0) << c.what;
        EXPECT_EQ(blue->activeSelf(), c.solves) << c.what;
        if (c.solves) {
            EXPECT_TRUE(xy(blue).x == xy(vial(2).gameObject()).x) << "the blue vial is not at the blue one";
            EXPECT_FALSE(vial(0).gameObject()->getComponent<engine::Collider2D>()->enabled()) << "a collider stays on";
        }
    }
}

TEST_F(VialRackTest, ASkipFinishesOnceWithoutTheBlueVial) {
    build({{0, 0, 1, 4}, {0, 0, 0, 5}});
    dropOn(0, 1);
    // Skipped while the pour is still running; the second that follows gives the pour time to run
    // out, and a second completion time to show.
    game::MinigameController::instance->Skip();
    seconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(blue->activeSelf());
}

TEST_F(VialRackTest, VialsInAPourCannotBeTakenUntilItEnds) {
    build({{0, 2, 2, 4}, {0, 0, 0, 4}, {0, 0, 0, 6}});
    dropOn(0, 1);
    seconds(0.15);
    // Vial 1 still awaits its first blue layer here. Were it taken, its red would pour onto vial
    // 2, which has room for it.
    dropOn(1, 2); // the receiving vial is taken mid-pour
    seconds(0.15);
    EXPECT_EQ(colours(2), (std::vector<int>{0, 0, 0, 6})) << "a vial in a pour was taken";
    seconds(1);
    EXPECT_EQ(colours(1), (std::vector<int>{0, 2, 2, 4}));
}

TEST_F(VialRackTest, ShuttingTheCloseUpMidPourPutsThePouringVialBackUpright) {
    build({{0, 2, 2, 4}, {0, 0, 0, 4}});
    dropOn(0, 1);
    seconds(0.15);
    // No frames run between this and the checks, so the vial has to be put back by the
    // deactivation itself, not by a later update.
    root->setActive(false);
    EXPECT_TRUE(xy(vial(0).gameObject()).x == 0 && xy(vial(0).gameObject()).y == 0);
    EXPECT_NEAR(vial(0).transform().eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_FALSE(rack->Pouring());
}

TEST_F(VialRackTest, DataThatCannotBePouredOrSolvedIsReportedWithItsPath) {
    // Four templates stop at number 4, so the 5 has none; the second case holds four layers where
    // three full vials need twelve.
    struct Case { const char* what; std::vector<std::vector<int>> starts; int templates; const char* says; } cases[] = {
        {"too few templates for the shapes", {{0, 0, 1, 4}, {0, 0, 0, 5}}, 4, "colour templates"},
        {"no three vials can be of one colour", {{0, 0, 1, 4}, {0, 0, 2, 5}, {0, 0, 0, 0}}, 6, "exactly three"},
        {"a single vial", {{1, 1, 1, 4}}, 6, "pouring needs two"},
    };
    for (const Case& c : cases) {
        restart();
        engine::LogCapture log;
        build(c.starts, c.templates);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock")) << c.what << ": the report names the object";
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.says)) << c.what;
        game::MinigameController::instance->Skip();
        frames(2);
        EXPECT_EQ(completed, 1) << c.what << ": a skip still finishes it";
    }
}

TEST_F(VialRackTest, TheSearchFindsDropsThatTheRackPlaysToItsSolve) {
    // Each list runs bottom first with colours from 0, and the 4 passed below is a vial's
    // capacity. There are four layers of each colour and four free places, so three full vials can
    // come out.
    const std::vector<std::vector<int>> pairs = {{0, 1, 0, 2}, {1, 2, 1}, {2, 0, 2}, {0, 1}};
    const auto way = game::VialRackMinigame::Solution(pairs, 4);
    ASSERT_TRUE(way);
    EXPECT_EQ(way->size(), 9u);
    std::vector<std::vector<int>> starts;
    for (const auto& bottomFirst : pairs) {
        std::vector<int> start(4, 0);
        // {0, 1, 0, 2} becomes {3, 1, 2, 4}: the order is reversed to top first, and the bottom
        // layer takes +4 for its shape, the others +1.
        for (size_t depth = 0; depth < bottomFirst.size(); ++depth) start[3 - depth] = bottomFirst[depth] + (depth == 0 ? 4 : 1);
        starts.push_back(start);
    }
    build(starts);
    for (const auto& [from, to] : *way) {
        dropOn(static_cast<size_t>(from), static_cast<size_t>(to));
        // Long enough for a run of three layers, the vial's return and the solve's 0.2 s, so the
        // next drop finds no vial still pouring.
        seconds(1.2);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(blue->activeSelf());
}

} // namespace
