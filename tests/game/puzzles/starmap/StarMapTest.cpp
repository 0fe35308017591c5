// Star map: a press on a star turns it orange and starts a rubber band; a
// drag joins stars in a chain, passing stars already joined to the chain's
// star; a press on a line removes it at once; the map solves the moment the
// drawn pairs equal the wanted ones (by a join or a removal), an extra line
// keeps it open; the release recolours the stars; bad pairs are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/lines/DrawnLine.h"
#include "game/puzzles/starmap/StarMapMinigame.h"

using namespace lock_test;
using game::MapStar;
using game::StarLine;
using game::StarMapMinigame;

namespace {

const engine::Color kWhite{1, 1, 1, 1};

class StarMapTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        stars.clear();
        map = root->addComponent<StarMapMinigame>();
        engine::GameObject* line = child("Line", root);
        line->addComponent<engine::LineRenderer>();
        line->addComponent<game::DrawnLine>();
        line->setActive(false);
        map->lineRenderer = line;
        map->lineRenderers = child("Lines", root);
        // 0 (0,0)   1 (3,0)   2 (6,0)   3 (3,3)
        for (engine::Vec3 at : {engine::Vec3{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {3, 3, 0}}) {
            engine::GameObject* o = child("Star" + std::to_string(stars.size()), root, at);
            o->addComponent<engine::BoxCollider2D>();
            MapStar* s = o->addComponent<MapStar>();
            s->ID = static_cast<int>(stars.size());
            s->starSprite = o->addComponent<engine::SpriteRenderer>();
            map->allStars.emplace_back(s);
            stars.push_back(s);
        }
        map->finalConnections = {{0, 1}, {1, 2}};
    }
    engine::Vec2 at(size_t k) const {
        const engine::Vec3 p = stars[k]->transform().position();
        return {p.x, p.y};
    }
    void drag(std::vector<size_t> chain, bool letGo = true) {
        press(stars[chain[0]]->gameObject(), at(chain[0]));
        for (size_t k = 1; k < chain.size(); ++k) {
            const engine::Vec2 from = at(chain[k - 1]), to = at(chain[k]);
            hold({(from.x + to.x) / 2, (from.y + to.y) / 2 + 0.8f}); // between, near no star
            hold(to);
        }
        if (letGo) release(false);
    }
    // The collider object of the drawn line joining stars a and b.
    engine::GameObject* lineBetween(int a, int b) {
        for (engine::GameObject* line : map->lineRenderers->children())
            for (engine::GameObject* c : line->children())
                if (StarLine* s = c->getComponent<StarLine>();
                    s && ((s->connectionX == a && s->connectionY == b) || (s->connectionX == b && s->connectionY == a)))
                    return c;
        return nullptr;
    }
    bool orange(size_t k) const { return stars[k]->starSprite->color == map->orangeColorForStars; }

    StarMapMinigame* map = nullptr;
    std::vector<MapStar*> stars;
};

TEST_F(StarMapTest, APressAloneTurnsTheStarOrangeUntilTheRelease) {
    open(map);
    press(stars[0]->gameObject(), at(0));
    EXPECT_TRUE(orange(0));
    EXPECT_EQ(count("drawLine"), 1) << "even when no line is made";
    EXPECT_TRUE(map->isAnimationActive);
    release(false);
    EXPECT_EQ(stars[0]->starSprite->color, kWhite);
    EXPECT_FALSE(map->isAnimationActive);
    EXPECT_TRUE(map->allConnections.empty());
    frames(1); // destroyed at the end of the frame
    EXPECT_EQ(map->lineRenderers->childCount(), 0u) << "the rubber band is gone";
}

TEST_F(StarMapTest, ADragJoinsAChainAndTheLastWantedLineSolvesIt) {
    open(map);
    drag({0, 1, 2}, false);
    EXPECT_EQ(map->allConnections.size(), 2u);
    EXPECT_EQ(completed, 1) << "solved the moment the last wanted line is drawn";
    ASSERT_TRUE(lineBetween(0, 1));
    ASSERT_TRUE(lineBetween(1, 2));
    const engine::LineRenderer* drawn = lineBetween(0, 1)->parent()->getComponent<engine::LineRenderer>();
    EXPECT_FALSE(drawn->useWorldSpace) << "a finished line keeps its points in its own frame";
}

TEST_F(StarMapTest, AStarAlreadyJoinedIsPassedAndTheChainGoesOnFromTheOldStar) {
    map->finalConnections = {{0, 1}, {1, 3}};
    open(map);
    drag({0, 1}, true);
    drag({1, 0, 3}, false); // 1 and 0 are joined: 0 is passed, the chain stays at 1
    EXPECT_EQ(map->allConnections.size(), 2u);
    EXPECT_TRUE(lineBetween(1, 3)) << "the line to 3 starts from the old star";
    EXPECT_FALSE(lineBetween(0, 3));
    EXPECT_EQ(completed, 1);
}

TEST_F(StarMapTest, AnExtraLineKeepsTheMapOpenUntilAPressOnItRemovesIt) {
    open(map);
    drag({3, 2, 1, 0});
    EXPECT_EQ(completed, 0) << "one line too many";
    engine::GameObject* extra = lineBetween(2, 3);
    ASSERT_TRUE(extra);
    press(extra);
    EXPECT_EQ(count("removeLine"), 1) << "removed at the press";
    EXPECT_EQ(completed, 1) << "the removal leaves exactly the wanted pairs";
    release(false);
    frames(1);
    EXPECT_FALSE(lineBetween(2, 3));
    EXPECT_EQ(stars[3]->starSprite->color, kWhite) << "a star without a line goes white at the release";
    EXPECT_TRUE(orange(2));
}

TEST_F(StarMapTest, ASkipDrawsNothingAndBadPairsAreReported) {
    open(map);
    hub->Skip();
    EXPECT_EQ(completed, 1);
    frames(1);
    EXPECT_EQ(map->lineRenderers->childCount(), 0u);

    struct Case {
        std::vector<engine::Vec2> pairs;
        const char* why;
    } cases[] = {{{{0, 9}}, "names no star"}, {{{1, 1}}, "joins a star to itself"},
                 {{{0, 1}, {1, 0}}, "is wanted twice"}, {{}, "no pairs are wanted"}};
    for (const Case& c : cases) {
        restart();
        engine::LogCapture log;
        map->finalConnections = c.pairs;
        open(map);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why)) << c.why;
    }
}

} // namespace
