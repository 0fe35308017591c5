// The nearest-point board on a row of three points: a fixed tile on the left
// whose right side is connected, and two movable tiles laid out swapped;
// and the coin tray, whose coins cover spots and never swap.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/nearestpoint/NearestPointBoard.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <cmath>
#include <functional>

using namespace lock_test;
using game::NearestPointBoard;
using game::NearestPointTile;

namespace {

constexpr float kStep = 0.9f;
const engine::Vec3 kP0{-kStep, 0, 0}, kP1{0, 0, 0}, kP2{kStep, 0, 0};

class NearestPointBoardTest : public LockRig {
public:
    NearestPointTile* addTile(const std::string& name, engine::Vec3 at, bool fixed, bool left, bool right) {
        engine::GameObject* o = child(name, board->gameObject(), at);
        o->addComponent<engine::BoxCollider2D>()->setSize({0.8f, 0.8f});
        o->addComponent<engine::SpriteRenderer>();
        NearestPointTile* t = o->addComponent<NearestPointTile>();
        t->staticPiece = fixed;
        t->left = left;
        t->right = right;
        for (int side = 0; side < 4; ++side) {
            t->greenConnectors.emplace_back(child("Green" + std::to_string(side), o));
            t->redConnectors.emplace_back(child("Red" + std::to_string(side), o));
        }
        board->allPieces.emplace_back(t);
        return t;
    }
    // The solved row is F (fixed, right), A (left and right), B (left); A and B start swapped.
    void makeBoard(int easeType = 21) {
        board = root->addComponent<NearestPointBoard>();
        board->easeType = easeType;
        board->allPoints = {kP0, kP1, kP2};
        board->normalObj = child("Normal", root);
        board->skipObj = child("Skip", root);
        board->skipObj->setActive(false);
        fixedTile = addTile("F", kP0, true, false, true);
        a = addTile("A", kP2, false, true, true);
        b = addTile("B", kP1, false, true, false);
    }
    void openBoard() {
        open(board);
        frames(1);
    }
    // Drags `tile` from where it stands to `to` and lets it go.
    void dragTo(NearestPointTile* tile, engine::Vec3 to) {
        const engine::Vec3 from = tile->transform().position();
        press(tile->gameObject(), {from.x, from.y});
        hold({to.x, to.y});
        release(false, {to.x, to.y});
    }
    static bool near(engine::Vec3 p, engine::Vec3 q) { return std::abs(p.x - q.x) < 1e-5f && std::abs(p.y - q.y) < 1e-5f; }
    static bool shown(NearestPointTile* t, bool green, int side) {
        auto& markers = green ? t->greenConnectors : t->redConnectors;
        return markers[static_cast<size_t>(side)]->activeSelf();
    }

    NearestPointBoard* board = nullptr;
    NearestPointTile* fixedTile = nullptr;
    NearestPointTile* a = nullptr;
    NearestPointTile* b = nullptr;
};

TEST_F(NearestPointBoardTest, ADropOnAnOccupiedPointSwapsBothAlongTheEasingAndSolves) {
    struct Case { int easeType; engine::Ease curve; } cases[] = {{21, engine::Ease::Linear}, {0, engine::Ease::EaseInQuad}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.easeType);
        restart();
        makeBoard(c.easeType);
        openBoard();
        const engine::Vec3 dropAt{0.3f, 0.2f, 0};
        press(a->gameObject(), {kP2.x, kP2.y});
        EXPECT_EQ(a->gameObject()->getComponent<engine::SpriteRenderer>()->sortingOrder, 140);
        EXPECT_TRUE(board->isAnimationActive) << "held: the back button waits";
        hold({dropAt.x, dropAt.y});
        EXPECT_TRUE(near(a->transform().position(), dropAt));
        release(false, {dropAt.x, dropAt.y});
        EXPECT_TRUE(board->landing());
        // The occupant eases to A's start, A from its drop point onto P1, frame by frame.
        for (int frame = 1; frame <= 8; ++frame) {
            frames(1);
            const float f = engine::Easing::evaluateClamped(c.curve, static_cast<float>(frame) / 60.0f / 0.15f);
            const engine::Vec3 aAt = dropAt + (kP1 - dropAt) * f;
            const engine::Vec3 bAt = kP1 + (kP2 - kP1) * f;
            EXPECT_TRUE(near(a->transform().position(), aAt)) << "frame " << frame;
            EXPECT_TRUE(near(b->transform().position(), bAt)) << "frame " << frame;
            EXPECT_EQ(completed, 0);
        }
        seconds(0.1);
        EXPECT_FALSE(board->landing());
        EXPECT_EQ(a->transform().position().x, kP1.x);
        EXPECT_EQ(b->transform().position().x, kP2.x);
        EXPECT_EQ(a->gameObject()->getComponent<engine::SpriteRenderer>()->sortingOrder, 122);
        EXPECT_FALSE(board->isAnimationActive);
        EXPECT_TRUE(shown(a, true, NearestPointTile::Left) && shown(a, true, NearestPointTile::Right));
        EXPECT_TRUE(shown(b, true, NearestPointTile::Left) && !shown(b, false, NearestPointTile::Left));
        EXPECT_EQ(count("piecePress"), 1);
        EXPECT_EQ(count("pieceRelease"), 1);
        EXPECT_TRUE(board->finished());
        EXPECT_EQ(completed, 1);
        dragTo(a, kP2);
        EXPECT_EQ(count("piecePress"), 1) << "input ends with the finish";
    }
}

// A close-up opened above a banner lies higher than where it was laid out:
// the points go with the board, so tiles land on them and the row solves.
TEST_F(NearestPointBoardTest, PointsLieInTheBoardsSpaceWhereverTheCloseUpOpens) {
    for (const engine::Vec3 at : {engine::Vec3{0, 1, 0}, engine::Vec3{-2, 0.5f, 0}}) {
        SCOPED_TRACE(at.x);
        restart();
        makeBoard();
        root->transform().setPosition(at);
        openBoard();
        dragTo(a, at + kP1 + engine::Vec3{0.2f, 0.1f, 0});
        seconds(0.3);
        EXPECT_TRUE(near(a->transform().position(), at + kP1));
        EXPECT_TRUE(near(b->transform().position(), at + kP2)) << "the occupant took A's start";
        EXPECT_TRUE(shown(a, true, NearestPointTile::Left) && shown(b, true, NearestPointTile::Left));
        EXPECT_TRUE(board->finished());
    }
}

TEST_F(NearestPointBoardTest, AWrongDropLandsAnywayAndShowsRedConnectors) {
    makeBoard();
    openBoard();
    dragTo(b, {20, 20, 0}); // far from every point, and clamped: it still lands on the nearest one
    seconds(0.3);
    EXPECT_EQ(b->transform().position().x, kP2.x);
    EXPECT_EQ(a->transform().position().x, kP1.x) << "the occupant took B's start";
    EXPECT_TRUE(board->finished()) << "which happens to be the solved row";

    restart();
    makeBoard();
    openBoard();
    dragTo(b, {kP1.x + 0.1f, 0.1f, 0}); // dropped back near its own point
    seconds(0.3);
    EXPECT_EQ(b->transform().position().x, kP1.x);
    EXPECT_EQ(count("pieceRelease"), 1);
    EXPECT_TRUE(shown(b, true, NearestPointTile::Left)) << "B's left meets F's right";
    EXPECT_TRUE(shown(a, false, NearestPointTile::Left)) << "B has no right connector";
    EXPECT_TRUE(shown(a, false, NearestPointTile::Right)) << "nothing right of A";
    EXPECT_FALSE(shown(a, true, NearestPointTile::Up) || shown(a, false, NearestPointTile::Up)) << "no connector up";
    EXPECT_FALSE(board->finished());
    EXPECT_EQ(completed, 0);
}

TEST_F(NearestPointBoardTest, PressesThatStartNoDrag) {
    makeBoard();
    openBoard();
    press(fixedTile->gameObject());
    hold({5, 0});
    release(false, {5, 0});
    press(nullptr);
    release(true);
    EXPECT_TRUE(reactions.empty());
    EXPECT_FALSE(board->isAnimationActive);
    EXPECT_EQ(fixedTile->transform().position().x, kP0.x);

    dragTo(a, kP1);
    frames(2);
    press(b->gameObject(), {kP2.x, kP2.y}); // B is landing on P2: no drag while a landing runs
    hold({-3, 0});
    EXPECT_EQ(count("piecePress"), 1);
    release(false, {-3, 0});
    EXPECT_EQ(count("pieceRelease"), 1);
    seconds(0.3);
    EXPECT_EQ(b->transform().position().x, kP2.x);
    EXPECT_FALSE(board->isAnimationActive);
}

TEST_F(NearestPointBoardTest, AHeldTileStaysInsideTheBoxAroundTheBoard) {
    struct Case { int width, height; float halfX, halfY; } cases[] = {{1920, 1080, 6, 5}, {1024, 768, 4.5f, 3.75f}};
    const int width = engine::Screen::width(), height = engine::Screen::height();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        restart();
        engine::Screen::setSize(c.width, c.height);
        add<game::ZoomZoneController>("Zoom"); // tells 4:3 screens apart at start
        makeBoard();
        root->transform().setPosition({1, 2, 0});
        openBoard();
        const engine::Vec3 start = a->transform().position();
        press(a->gameObject(), {start.x, start.y});
        for (engine::Vec2 to : {engine::Vec2{100, 0}, engine::Vec2{-100, -100}, engine::Vec2{0, 100}}) {
            hold(to);
            const engine::Vec3 p = a->transform().position();
            EXPECT_LE(std::abs(p.x - 1), c.halfX + 1e-5f);
            EXPECT_LE(std::abs(p.y - 2), c.halfY + 1e-5f);
        }
        EXPECT_FLOAT_EQ(a->transform().position().y, 2 + c.halfY);
    }
    engine::Screen::setSize(width, height);
}

TEST_F(NearestPointBoardTest, ASkipShowsTheSolvedPictureAndFinishesOnce) {
    makeBoard();
    openBoard();
    hub->Skip();
    EXPECT_TRUE(board->finished());
    EXPECT_FALSE(board->normalObj->activeSelf());
    EXPECT_TRUE(board->skipObj->activeSelf());
    EXPECT_EQ(a->transform().position().x, kP2.x) << "the tiles stay";
    EXPECT_EQ(completed, 1);
    board->CheckFinish();
    board->Finish();
    EXPECT_EQ(completed, 1);
}

TEST_F(NearestPointBoardTest, ASolveFoundBeforeTheCloseUpOpensFinishesWhenItOpens) {
    makeBoard();
    a->transform().setPosition(kP1);
    b->transform().setPosition(kP2);
    root->setActive(true);
    frames(1);
    board->CheckFinish(); // a scene call while no mini-game is open
    EXPECT_FALSE(board->finished());
    hub->SetMinigame(marker);
    frames(1);
    EXPECT_TRUE(board->finished());
    EXPECT_EQ(completed, 1);
}

TEST_F(NearestPointBoardTest, ClosingMidLandingPutsTilesOnTheirPointsAndFreesTheBackButton) {
    makeBoard();
    openBoard();
    dragTo(a, {0.2f, 0, 0});
    frames(3);
    ASSERT_TRUE(board->isAnimationActive);
    root->setActive(false);
    EXPECT_EQ(a->transform().position().x, kP1.x);
    EXPECT_EQ(b->transform().position().x, kP2.x);
    EXPECT_TRUE(board->blockingBugs.empty());
    EXPECT_FALSE(board->finished()) << "nothing is decided while the board closes";
    root->setActive(true);
    hub->SetMinigame(marker);
    frames(1);
    EXPECT_FALSE(board->isAnimationActive);
    EXPECT_TRUE(board->finished()) << "the interrupted swap solved the row";
    EXPECT_EQ(completed, 1);
}

TEST_F(NearestPointBoardTest, BoardsThatCannotBeSolvedAreReportedAtLoad) {
    struct Case { const char* what; std::function<void(NearestPointBoardTest&)> spoil; const char* says; } cases[] = {
        {"no tiles", [](NearestPointBoardTest& t) { t.board->allPieces.clear(); }, "has no tiles"},
        {"a left connector nothing can meet",
         [](NearestPointBoardTest& t) { t.fixedTile->right = false; }, "2 movable left connectors but only 1 right"},
        {"an easing past the table", [](NearestPointBoardTest& t) { t.board->easeType = 32; }, "easing 32 is no curve"},
        {"a spot to cover off every point",
         [](NearestPointBoardTest& t) { t.board->finalPositions = {kP0, {5, 5, 0}}; }, "spot 1 is no point"},
        {"more spots than tiles",
         [](NearestPointBoardTest& t) { t.board->finalPositions = {kP0, kP1, kP2, kP2}; }, "4 spots to cover but only 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        engine::LogCapture log;
        makeBoard();
        c.spoil(*this);
        openBoard();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.says));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock: ")) << "names the room object";
        hub->Skip();
        EXPECT_TRUE(board->finished()) << "a skip still opens it";
    }
}

// Room J4's coin tray: no swap (a coin dropped on a covered point goes back),
// and solved when its spots are covered, connectors aside.
TEST_F(NearestPointBoardTest, TheCoinTrayKeepsItsOccupantsAndIsSolvedWhenItsSpotsAreCovered) {
    board = root->addComponent<NearestPointBoard>();
    board->easeType = 21;
    board->allPoints = {kP0, kP1, kP2};
    board->finalPositions = {kP0, kP1};
    board->occupantStays = true;
    board->pressReaction = "piecePressCoin";
    board->releaseReaction = "pieceReleaseCoin";
    NearestPointTile* x = addTile("X", kP1, false, false, false);
    NearestPointTile* y = addTile("Y", kP2, false, false, false);
    openBoard();
    dragTo(y, {kP1.x + 0.1f, 0.1f, 0});
    frames(15);
    EXPECT_TRUE(near(y->transform().position(), kP2)) << "back where it was picked up";
    EXPECT_TRUE(near(x->transform().position(), kP1)) << "the occupant stays";
    EXPECT_EQ(completed, 0);
    dragTo(x, {kP1.x + 0.2f, 0, 0});
    frames(15);
    EXPECT_TRUE(near(x->transform().position(), kP1)) << "its own point is free to it";
    EXPECT_EQ(completed, 0);
    dragTo(y, {kP0.x + 0.1f, 0, 0});
    frames(15);
    EXPECT_TRUE(near(y->transform().position(), kP0));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(count("piecePressCoin"), 3);
    EXPECT_EQ(count("pieceReleaseCoin"), 3);
}

// The star: exchanges in one move, judged by the ids the points want; an
// empty point counts as right, and data whose ids cannot all be placed is
// reported.
TEST_F(NearestPointBoardTest, TheStarIsSolvedWhenEachPointHoldsThePieceOfItsIdAndEmptyPointsCount) {
    board = root->addComponent<NearestPointBoard>();
    board->easeType = 21;
    board->allPoints = {kP0, kP1, kP2};
    board->finalIDs = {7, 8, 9};
    NearestPointTile* x = addTile("X", kP0, false, false, false);
    NearestPointTile* y = addTile("Y", kP1, false, false, false);
    x->ID = 8;
    y->ID = 7;
    openBoard();
    dragTo(x, {kP1.x + 0.1f, 0, 0});
    EXPECT_TRUE(board->isAnimationActive) << "held while the exchange runs";
    press(x->gameObject());
    release(false);
    EXPECT_EQ(count("piecePress"), 1) << "a press during the move is ignored";
    frames(15);
    EXPECT_TRUE(near(x->transform().position(), kP1));
    EXPECT_TRUE(near(y->transform().position(), kP0)) << "the occupant takes the dragged piece's place";
    EXPECT_FALSE(board->isAnimationActive);
    EXPECT_EQ(completed, 1) << "point 2 holds no piece and is not held against the star";
}

TEST_F(NearestPointBoardTest, AStarWhoseIdsCannotAllBePlacedIsReported) {
    struct Case {
        const char* what;
        std::vector<int> finalIDs;
        const char* reported;
    };
    const Case cases[] = {
        {"fewer ids than points", {1, 2}, "3 points but 2 wanted ids"},
        {"a piece no point wants", {1, 1, 3}, "1 tiles of id 2 but 0 points want it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        engine::LogCapture log;
        board = root->addComponent<NearestPointBoard>();
        board->allPoints = {kP0, kP1, kP2};
        board->finalIDs = c.finalIDs;
        addTile("X", kP0, false, false, false)->ID = 1;
        addTile("Y", kP1, false, false, false)->ID = 2;
        openBoard();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.reported));
    }
}

} // namespace
