// Laser ring: beams follow the balls every frame; a dragged ball stops at
// the frame and, let go, glides to the nearest free place (never one another
// ball holds or glides to); the ring rule takes the ring's edges as
// unordered place pairs, in either direction; the solve test runs after
// every glide; a glide cut short ends on its place; rings that cannot lie on
// the places are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/laserring/LaserBallsMinigame.h"

#include <cmath>

using namespace lock_test;
using game::LaserBall;
using game::LaserBallsMinigame;

namespace {

// The balls' layer; the puzzle's mask has just this bit set, so a ball on another layer falls
// outside it.
constexpr int kLayer = 10;

// Lays six places on a hexagon and four balls in ring order, with beam k running from ball k to
// the next and the last beam back to ball 0. The wanted ring is places 0 to 3.
class LaserBallsTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        puzzle = root->addComponent<LaserBallsMinigame>();
        puzzle->mask = 1u << kLayer;
        places.clear();
        balls.clear();
        for (int k = 0; k < 6; ++k) {
            // Place 0 is at the top and the rest follow clockwise in steps of 60 degrees on a
            // radius of 2: place 3 has the angle -90 and lies at (0, -2). Neighbours are therefore
            // 2 units apart.
            const float a = (90.0f - 60.0f * static_cast<float>(k)) * 3.14159265f / 180.0f;
            places.push_back(child("Place" + std::to_string(k), root, {2 * std::cos(a), 2 * std::sin(a), 0}));
            puzzle->allPlaces.emplace_back(places.back());
        }
        for (int k = 0; k < 4; ++k) {
            puzzle->solutionPlaces.emplace_back(places[static_cast<size_t>(k)]);
            // The modulo closes the ring: k = 3 joins place 3 to place 0.
            puzzle->solutionConnections.push_back({places[static_cast<size_t>(k)], places[static_cast<size_t>((k + 1) % 4)]});
            engine::GameObject* o = child("Ball" + std::to_string(k), root);
            o->setLayer(kLayer);
            o->addComponent<engine::BoxCollider2D>()->setSize({0.6f, 0.6f});
            o->addComponent<engine::SpriteRenderer>();
            puzzle->allKuglice.emplace_back(o->addComponent<LaserBall>());
            puzzle->allLineRenderers.emplace_back(child("Beam" + std::to_string(k), root)->addComponent<engine::LineRenderer>());
            balls.push_back(o);
        }
        // An unsolved start: places 1 and 3, which the ring wants, are empty.
        lay({0, 2, 4, 5});
    }
    void lay(std::vector<size_t> on) {
        for (size_t k = 0; k < balls.size(); ++k) balls[k]->transform().setPosition(xyz(on[k]));
    }
    engine::Vec3 xyz(size_t place) const { return places[place]->transform().position(); }
    static engine::Vec2 xy(engine::Vec3 p) { return {p.x, p.y}; }
    // Ball k dragged to `to` and let go; the glide let run.
    void drag(size_t k, engine::Vec2 to, int frames_ = 20) {
        // The ball is gripped at its centre, so it has no offset from the pointer. The default 20
        // frames let the glide end; a test passes 2 to act while it is still under way.
        press(balls[k], xy(balls[k]->transform().position()));
        hold(to);
        release(false, to);
        frames(frames_);
    }
    int placeOf(size_t k) const {
        const engine::GameObject* p = puzzle->GetPlaceOf(*balls[k]->getComponent<LaserBall>());
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i] == p) return static_cast<int>(i);
        return -1;
    }
    // Two balls that are on no place both give -1, so they fail this as well.
    void expectApart() const {
        for (size_t a = 0; a < balls.size(); ++a)
            for (size_t b = a + 1; b < balls.size(); ++b)
                EXPECT_NE(placeOf(a), placeOf(b)) << "balls " << a << " and " << b << " share a place";
    }

public:
    LaserBallsMinigame* puzzle = nullptr;
    std::vector<engine::GameObject*> places, balls;
};

TEST_F(LaserBallsTest, TheRingMatchesItsConnectionsInEitherDirectionFromAnyPlace) {
    // Ball order decides the edges: {1, 0, 3, 2} gives 1-0, 0-3, 3-2 and 2-1, all wanted. {0, 2,
    // 1, 3} holds the right places but its first beam joins 0-2, which is not wanted, and {0, 1,
    // 2, 4} leaves place 3 empty.
    struct Case { std::vector<size_t> on; bool match; } cases[] = {
        {{0, 1, 2, 3}, true}, {{2, 3, 0, 1}, true}, {{3, 2, 1, 0}, true}, {{1, 0, 3, 2}, true},
        {{0, 2, 1, 3}, false}, {{0, 1, 2, 4}, false},
    };
    for (const Case& c : cases) {
        restart();
        lay(c.on);
        open(puzzle);
        frames(1);
        EXPECT_EQ(puzzle->LasersMatchSolution(), c.match) << c.on[0] << c.on[1] << c.on[2] << c.on[3];
        drag(0, xy(xyz(c.on[0]))); // the solve test after a glide, the ball back where it began
        EXPECT_EQ(completed, c.match ? 1 : 0);
    }
}

TEST_F(LaserBallsTest, ADraggedBallStopsAtTheFrameAndGlidesToTheNearestFreePlace) {
    open(puzzle);
    press(balls[0], xy(xyz(0)));
    hold(xy(xyz(0)) + engine::Vec2{20, 0});
    EXPECT_FLOAT_EQ(balls[0]->transform().position().x, 6) << "6 units right of the puzzle at most";
    // The pointer goes to y = 2 - 20 = -18 and the ball stops at -5. From there place 3 is 3 units
    // away, while places 2 and 4 are about 4.4 away and taken.
    hold(xy(xyz(0)) + engine::Vec2{0, -20});
    EXPECT_FLOAT_EQ(balls[0]->transform().position().y, -5);
    EXPECT_EQ(balls[0]->getComponent<engine::SpriteRenderer>()->sortingOrder, 245);
    EXPECT_TRUE(puzzle->isAnimationActive);
    release(false);
    // The flag drops at the release, before the glide has run.
    EXPECT_FALSE(puzzle->isAnimationActive);
    frames(20);
    EXPECT_EQ(placeOf(0), 3) << "the nearest free place from (0, -5)";
    EXPECT_EQ(balls[0]->getComponent<engine::SpriteRenderer>()->sortingOrder, 244);
    const std::vector<engine::Vec3>& beam = puzzle->allLineRenderers[0]->points;
    ASSERT_EQ(beam.size(), 2u);
    EXPECT_NEAR((beam[0] - xyz(3)).length(), 0, 1e-3) << "the beam follows its ball";
    EXPECT_NEAR((puzzle->allLineRenderers[3]->points[1] - xyz(3)).length(), 0, 1e-3) << "the last beam comes back to ball 0";
}

TEST_F(LaserBallsTest, TwoBallsNeverShareAPlaceEvenWhileOneGlidesThere) {
    open(puzzle);
    // Places 1 and 3 are both free and both 2 units from place 2, so the test does not say which
    // one ball 0 takes.
    drag(0, xy(xyz(2)));
    EXPECT_NE(placeOf(0), 2) << "place 2 holds ball 1";
    expectApart();
    // ball 0 let go far from place 3 and on its way there, ball 2 let go beside place 3
    lay({0, 2, 4, 5});
    frames(1);
    // Place 4 is nearer to this drop, about 0.96 against 1.22 units, but ball 2 holds it, so ball
    // 0 heads for place 3.
    drag(0, xy(xyz(3)) + engine::Vec2{-1.2f, 0.2f}, 2);
    drag(2, xy(xyz(3)) + engine::Vec2{0.1f, 0}, 20);
    expectApart();
    EXPECT_EQ(placeOf(0), 3) << "the ball let go first keeps the place it glides to";
}

TEST_F(LaserBallsTest, ABallWithinReachOfTwoPlacesBelongsToTheFirstOfThem) {
    engine::GameObject* a = child("A", root, {5, 0, 0});
    engine::GameObject* b = child("B", root, {5.4f, 0, 0});
    // The ball below lies 0.2 from both new places, so list order has to decide; swapping the two
    // entries must swap the answer.
    puzzle->allPlaces.insert(puzzle->allPlaces.begin(), {a, b});
    open(puzzle);
    balls[3]->transform().setPosition({5.2f, 0, 0});
    EXPECT_EQ(puzzle->GetPlaceOf(*balls[3]->getComponent<LaserBall>()), a);
    std::swap(puzzle->allPlaces[0], puzzle->allPlaces[1]);
    EXPECT_EQ(puzzle->GetPlaceOf(*balls[3]->getComponent<LaserBall>()), b);
}

TEST_F(LaserBallsTest, AGlideCutShortByClosingEndsOnItsPlaceAndIsJudged) {
    lay({0, 1, 2, 5});
    open(puzzle);
    // Ball 3 is the one missing from the ring. Two frames leave it short of place 3 when the
    // puzzle is switched off, and the solve is seen once it is opened again.
    drag(3, xy(xyz(3)) + engine::Vec2{0.9f, 0}, 2);
    root->setActive(false);
    EXPECT_FALSE(puzzle->gliding());
    EXPECT_EQ(placeOf(3), 3);
    open(puzzle);
    frames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(LaserBallsTest, ASkipFinishesWithTheBallsWhereTheyLie) {
    open(puzzle);
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(placeOf(1), 2);
}

TEST_F(LaserBallsTest, RingsThatCannotLieOnThePlacesAreReported) {
    // In turn: three beams for four connections, an end that is a ball and not a place, a last
    // edge 3-1 that leaves place 0 with one beam, five wanted places for four balls, and a ball
    // outside the mask.
    struct Case { const char* what; void (*spoil)(LaserBallsTest&); } cases[] = {
        {"beams", [](LaserBallsTest& t) { t.puzzle->allLineRenderers.pop_back(); }},
        {"no place of the puzzle", [](LaserBallsTest& t) { t.puzzle->solutionConnections[1].placeB = t.balls[0]; }},
        {"make the ring", [](LaserBallsTest& t) { t.puzzle->solutionConnections[3].placeB = t.places[1]; }},
        {"make the ring", [](LaserBallsTest& t) { t.puzzle->solutionPlaces.emplace_back(t.places[5]); }},
        {"layers", [](LaserBallsTest& t) { t.balls[2]->setLayer(0); }},
    };
    for (const Case& c : cases) {
        restart();
        c.spoil(*this);
        engine::LogCapture log;
        open(puzzle);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.what)) << c.what;
    }
    // The unspoiled ring as a control: if it were reported too, the cases above would prove
    // nothing.
    restart();
    engine::LogCapture log;
    open(puzzle);
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, ""));
}

} // namespace
