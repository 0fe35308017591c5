// Edge-matching tiles: a drop on a held cell swaps, on the free cell moves,
// near its own cell returns; the test after a free-cell move finishes a board
// it completes; tiles are tested only against the neighbours they have; the
// drag stops at its box; boards that no arrangement solves are reported; and
// the coin counter shows one picture per coin.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/edgetiles/CoinCounter.h"
#include "game/puzzles/edgetiles/EdgeTilesBoard.h"

using namespace lock_test;
using game::EdgeColour;
using game::EdgeTile;
using game::EdgeTilesBoard;

namespace {

constexpr int kLayer = 10;

class EdgeTilesBoardTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        tiles.clear();
        board = root->addComponent<EdgeTilesBoard>();
        board->puzzleMask = 1 << kLayer;
    }
    // A row of `cells` cells 1.5 apart; tile k (left, right colours) on cell at[k].
    void lay(int cells, std::vector<std::pair<EdgeColour, EdgeColour>> sides, std::vector<int> at) {
        for (int c = 0; c < cells; ++c)
            board->allPoints.emplace_back(child("Cell" + std::to_string(c), root, {1.5f * static_cast<float>(c), 0, 0}));
        for (size_t k = 0; k < sides.size(); ++k) {
            engine::GameObject* o = child("Tile" + std::to_string(k), root, cellAt(at[k]));
            o->setLayer(kLayer);
            o->addComponent<engine::BoxCollider2D>();
            EdgeTile* t = o->addComponent<EdgeTile>();
            t->leftColor = sides[k].first;
            t->rightColor = sides[k].second;
            board->allPieces.emplace_back(t);
            tiles.push_back(t);
        }
    }
    engine::Vec3 cellAt(int c) const { return {1.5f * static_cast<float>(c), 0, 0}; }
    engine::Vec2 at(const EdgeTile* t) const {
        const engine::Vec3 p = t->transform().position();
        return {p.x, p.y};
    }
    void drag(EdgeTile* t, engine::Vec2 to) {
        press(t->gameObject(), at(t));
        hold(to);
        release(false, to);
        seconds(0.25);
    }

    EdgeTilesBoard* board = nullptr;
    std::vector<EdgeTile*> tiles;
};

constexpr auto R = EdgeColour::Red;
constexpr auto B = EdgeColour::Blue;
constexpr auto G = EdgeColour::Green;

TEST_F(EdgeTilesBoardTest, ADropOnAHeldCellSwapsOnTheFreeCellMovesAndNearItsOwnCellReturns) {
    // three R|B tiles: side by side they never match, and three of four cells always touch
    lay(4, {{R, B}, {R, B}, {R, B}}, {1, 0, 2});
    open(board);
    drag(tiles[0], {0.2f, 0.3f});
    EXPECT_NEAR(at(tiles[0]).x, 0, 1e-3f) << "onto cell 0";
    EXPECT_NEAR(at(tiles[1]).x, 1.5f, 1e-3f) << "the other tile takes the dragged one's cell";
    EXPECT_EQ(count("piecePress"), 1);
    drag(tiles[2], {4.4f, 0});
    EXPECT_NEAR(at(tiles[2]).x, 4.5f, 1e-3f) << "into the free cell";
    drag(tiles[2], {4.0f, 0.2f});
    EXPECT_NEAR(at(tiles[2]).x, 4.5f, 1e-3f) << "back to its own cell";
    EXPECT_FALSE(board->isAnimationActive);
    EXPECT_EQ(completed, 0);
}

TEST_F(EdgeTilesBoardTest, AMoveIntoTheFreeCellThatCompletesTheBoardFinishesIt) {
    // B|G left of R|B: the touching edges differ; moved apart, nothing touches
    lay(3, {{R, B}, {B, G}}, {1, 0});
    open(board);
    drag(tiles[0], {2.9f, 0});
    EXPECT_NEAR(at(tiles[0]).x, 3, 1e-3f);
    EXPECT_EQ(completed, 1) << "the free-cell move is tested like a swap";
}

TEST_F(EdgeTilesBoardTest, OnlyTheNeighboursATileHasAreTested) {
    lay(3, {{R, B}, {B, G}}, {1, 2});
    open(board);
    drag(tiles[1], {3.0f, 0.1f}); // a drop on its own cell: tested, and the two match
    EXPECT_EQ(completed, 1) << "the board edge and the free cell never fail";
}

TEST_F(EdgeTilesBoardTest, ATileDraggedFarStopsAtTheBoxAroundTheBoard) {
    lay(3, {{R, B}}, {1});
    open(board);
    press(tiles[0]->gameObject(), at(tiles[0]));
    hold({30, -30});
    EXPECT_NEAR(at(tiles[0]).x, 4, 1e-3f);
    EXPECT_NEAR(at(tiles[0]).y, -5, 1e-3f);
    EXPECT_FALSE(board->isAnimationActive) << "holding blocks nothing";
    release(false, {30, -30});
    seconds(0.25);
    EXPECT_NEAR(at(tiles[0]).x, 3, 1e-3f) << "it lands on the cell nearest the box edge";
}

TEST_F(EdgeTilesBoardTest, AMoveCutShortByTheCloseUpEndsAtOnceAndTheBoardIsTestedOnceOpen) {
    lay(4, {{R, B}, {R, B}, {R, B}}, {1, 0, 2});
    open(board);
    press(tiles[2]->gameObject(), at(tiles[2]));
    hold({4.4f, 0});
    release(false, {4.4f, 0});
    frames(2);
    root->setActive(false);
    EXPECT_NEAR(at(tiles[2]).x, 4.5f, 1e-3f) << "the move ends where it was going";
    EXPECT_FALSE(board->moving());
    root->setActive(true);
    hub->SetMinigame(marker);
    EXPECT_FALSE(board->isAnimationActive);
    frames(1);
    EXPECT_FALSE(board->solved()) << "tested shut, no tile would have had a neighbour";
    drag(tiles[2], {3.1f, 0});
    EXPECT_NEAR(at(tiles[2]).x, 3, 1e-3f) << "input is taken again";
}

TEST_F(EdgeTilesBoardTest, ABoardThatNoArrangementSolvesIsReported) {
    engine::LogCapture log;
    lay(3, {{R, B}, {R, B}, {R, B}}, {0, 1, 2});
    open(board);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no arrangement of the tiles"));
    EXPECT_TRUE(board->Arrangement().empty());
}

TEST_F(EdgeTilesBoardTest, ASkipShowsTheSolvedPicture) {
    lay(2, {{R, B}}, {0});
    board->normalObj = child("Normal", root);
    board->skipObj = child("Skip", root);
    board->skipObj->setActive(false);
    open(board);
    hub->Skip();
    EXPECT_FALSE(board->normalObj->activeSelf());
    EXPECT_TRUE(board->skipObj->activeSelf());
    EXPECT_EQ(completed, 1);
}

TEST(CoinCounterTest, EachCoinShowsOneMorePictureAndCoinsBeyondKeepThemAll) {
    engine::World world;
    engine::GameObject* o = world.createObject("Counter");
    auto* counter = o->addComponent<game::CoinCounter>();
    std::vector<engine::GameObject*> coins;
    for (int k = 0; k < 2; ++k) {
        coins.push_back(world.createObject("Coin", o));
        coins.back()->setActive(false);
        counter->allCoins.emplace_back(coins.back());
    }
    const std::vector<std::vector<bool>> shown{{true, false}, {true, true}, {true, true}};
    for (const auto& want : shown) {
        counter->AddCoin();
        EXPECT_EQ(coins[0]->activeSelf(), want[0]);
        EXPECT_EQ(coins[1]->activeSelf(), want[1]);
    }
    EXPECT_EQ(counter->currentCoints, 3);
}

} // namespace
