// Drag-and-swap: a drop on a piece swaps places and ids, anything else sends
// the piece back; the first collider the drop circle lists decides; the drag
// stays in its clamp box; the solve turns every collider off; unsolvable
// boards are reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/analytics/EventLoggingController.h"
#include "game/Constants.h"
#include "game/puzzles/swap/SwapBoardMinigame.h"
#include "game/puzzles/swap/SwapPiece.h"
#include "game/room/zoom/ZoomZoneController.h"

using namespace lock_test;
using game::SwapBoardMinigame;
using game::SwapPiece;

namespace {

// Builds a swap board under the rig's root. A test sets the board's options, adds its pieces,
// calls openBoard and then plays through press, hold and release or through drag, which joins the
// three.
class SwapBoardTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        // Emptied so that pieces[k] counts from the first piece added to the board made below.
        pieces.clear();
        board = root->addComponent<SwapBoardMinigame>();
    }
    // Pieces enter board->allObjects and the fixture's list together, so index k means the same
    // piece in both. The position is relative to root, id is the place the piece stands on and
    // finals lists the ids it may end on.
    SwapPiece* addPiece(engine::Vec3 at, int id, std::vector<int> finals) {
        engine::GameObject* o = child("Piece" + std::to_string(pieces.size()), root, at);
        o->addComponent<engine::SpriteRenderer>();
        o->addComponent<engine::BoxCollider2D>();
        SwapPiece* p = o->addComponent<SwapPiece>();
        p->currentID = id;
        p->finalIDs = std::move(finals);
        board->allObjects.emplace_back(p);
        pieces.push_back(p);
        return p;
    }
    void openBoard() {
        open(board);
        frames(1); // the pieces start
    }
    // Drags piece k by `by` (screen is world here) and drops it.
    void drag(size_t k, engine::Vec2 by) {
        // Offsets count from the pressed piece, not from the world origin: a piece at x = 6
        // dragged by -4 is dropped at x = 2.
        press(pieces[k]->gameObject(), {0, 0});
        hold({by.x / 2, by.y / 2});
        hold(by);
        release(false, by);
    }
    static engine::Vec3 at(const SwapPiece* p) { return p->gameObject()->transform().position(); }
    static int order(const SwapPiece* p) { return p->gameObject()->getComponent<engine::SpriteRenderer>()->sortingOrder; }

    SwapBoardMinigame* board = nullptr;
    std::vector<SwapPiece*> pieces;
};

// Pieces 0 and 2 want each other's place and piece 1 is already right, so a single exchange solves
// the board. The piece is drawn at order 6 while held and at 5 once dropped.
TEST_F(SwapBoardTest, ADropOnAPieceSwapsPlacesAndIdsAndTheSolveTurnsCollidersOff) {
    addPiece({0, 0, 0}, 0, {2});
    addPiece({2, 0, 0}, 1, {1});
    addPiece({4, 0, 0}, 2, {0});
    openBoard();
    press(pieces[0]->gameObject());
    hold({1, 0});
    EXPECT_EQ(order(pieces[0]), 6) << "drawn above while dragged";
    hold({4, 0});
    release(false, {4, 0});
    EXPECT_EQ(order(pieces[0]), 5);
    EXPECT_EQ(at(pieces[0]).x, 4.0f);
    EXPECT_EQ(at(pieces[2]).x, 0.0f);
    EXPECT_EQ(pieces[0]->currentID, 2);
    EXPECT_EQ(pieces[2]->currentID, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(count("piecePress"), 1);
    EXPECT_EQ(count("pieceRelease"), 1);
    for (const SwapPiece* p : pieces)
        EXPECT_FALSE(p->gameObject()->getComponent<engine::BoxCollider2D>()->enabled()) << p->gameObject()->name();
    // Asks the physics world as well as the enabled flags: piece 1 still stands at x = 2, yet its
    // collider is no longer found there.
    EXPECT_EQ(engine::Physics2D::overlapPoint({2, 0}, engine::Physics2D::AllLayers), nullptr);
}

// Each case must leave position and id alone while the press and release reactions still fire
// once. A swap would solve this two-piece board, so completed staying 0 also shows that none took
// place.
TEST_F(SwapBoardTest, DropsThatFindNoPieceFirstSendThePieceBack) {
    struct Case { const char* what; engine::Vec2 by; bool isClick; bool wallInFront; } cases[] = {
        {"a drop on empty space", {0, 3}, false, false},
        {"a click", {0, 0}, true, false},
        {"a non-piece collider listed before the piece", {2, 0}, false, true},
    };
    for (const Case& c : cases) {
        restart();
        addPiece({0, 0, 0}, 0, {1});
        addPiece({2, 0, 0}, 1, {0});
        // The wall shares x and y with piece 1 but has z = -1, which puts it first in the overlap
        // list. The drop is refused although a possible partner lies right behind it.
        if (c.wallInFront) child("Wall", root, {2, 0, -1})->addComponent<engine::BoxCollider2D>();
        openBoard();
        press(pieces[0]->gameObject());
        hold(c.by);
        release(c.isClick, c.by);
        EXPECT_EQ(at(pieces[0]).x, 0.0f) << c.what;
        EXPECT_EQ(at(pieces[0]).y, 0.0f) << c.what;
        EXPECT_EQ(pieces[0]->currentID, 0) << c.what;
        EXPECT_EQ(count("piecePress"), 1) << c.what;
        EXPECT_EQ(count("pieceRelease"), 1) << c.what;
        EXPECT_EQ(completed, 0) << c.what;
    }
}

// The boxes reach 0.5 to each side, so the near one ends at 2.5 and the far one begins at 2.7. A
// drop at 2.55 is 0.05 from the first and 0.15 from the second, within the circle for both. No
// place carries id 9, so the board cannot finish during the test.
TEST_F(SwapBoardTest, ACircleTouchingTwoPiecesSwapsWithTheNearer) {
    addPiece({0, 0, 0}, 0, {9});
    SwapPiece* near = addPiece({2, 0, 0}, 1, {9});
    SwapPiece* far = addPiece({3.2f, 0, 0}, 2, {9});
    openBoard();
    drag(0, {2.55f, 0});
    EXPECT_EQ(at(near).x, 0.0f);
    EXPECT_EQ(far->currentID, 2);
    EXPECT_EQ(pieces[0]->currentID, 1);
}

// The 4:3 limits are the wide ones times 0.75, the ratio of 4:3 to 16:9: 6 becomes 4.5 and 5
// becomes 3.75.
TEST_F(SwapBoardTest, TheDragStaysInsideTheClampBox) {
    struct Case { const char* what; int width, height; float halfW, halfH; } cases[] = {
        {"wide screen", 1920, 1080, 6.0f, 5.0f},
        {"4:3 screen", 1024, 768, 4.5f, 3.75f},
    };
    for (const Case& c : cases) {
        restart();
        engine::Screen::setSize(c.width, c.height);
        add<game::ZoomZoneController>("Zones");
        // The piece is placed relative to root and so starts at (1, 1). On the wide screen the
        // expected corner is x = 1 + 6 = 7 and y = 1 - 5 = -4.
        root->transform().setPosition({1, 1, 0});
        addPiece({0, 0, 0}, 0, {0});
        addPiece({2, 0, 0}, 1, {0});
        openBoard();
        press(pieces[0]->gameObject());
        // Far outside either box on both axes, so the position read next is the limit itself.
        hold({100, -100});
        EXPECT_FLOAT_EQ(at(pieces[0]).x, 1 + c.halfW) << c.what;
        EXPECT_FLOAT_EQ(at(pieces[0]).y, 1 - c.halfH) << c.what;
        release(false, {100, -100});
        EXPECT_FLOAT_EQ(at(pieces[0]).x, 1.0f) << c.what << ": back where it stood";
    }
    // The size is set through a static call and would outlast this test, so it is put back.
    engine::Screen::setSize(1920, 1080);
}

// A board is solvable when the pieces can be spread over the places with each on an id it allows.
// It is not enough that each piece finds some place: two pieces that both want id 1 fail, while
// two places that both carry id 4 can serve two pieces.
TEST_F(SwapBoardTest, AllowedIdsAndUnsolvableBoards) {
    struct Case { const char* what; std::vector<std::pair<int, std::vector<int>>> pieces; bool solvable; } cases[] = {
        {"one place each", {{0, {1}}, {1, {0}}}, true},
        {"any of several ids", {{0, {5, 1}}, {1, {0, 1}}}, true},
        {"an empty list is never satisfied", {{0, {}}, {1, {0}}}, false},
        {"two pieces want one place", {{0, {1}}, {1, {1}}}, false},
        {"an id no place carries", {{0, {7}}, {1, {0}}}, false},
        {"two places share an id", {{4, {4}}, {4, {4}}}, true},
    };
    for (const Case& c : cases) {
        restart();
        float x = 0;
        for (const auto& [id, finals] : c.pieces) addPiece({x += 2, 0, 0}, id, finals);
        // The capture must exist before the board opens, because the error is logged during
        // opening.
        engine::LogCapture log;
        openBoard();
        EXPECT_EQ(board->Unsolvable().empty(), c.solvable) << c.what;
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "Lock: cannot be solved"), !c.solvable) << c.what;
    }
    restart();
    // Needs no opened board: isOnPos depends on whether currentID is among finalIDs, so 3 and 4
    // pass and 5 does not.
    SwapPiece* probe = addPiece({}, 0, {3, 4});
    for (int id : {3, 4, 5}) {
        probe->currentID = id;
        EXPECT_EQ(probe->isOnPos(), id != 5) << id;
    }
}

// A skip counts as a finish and turns the colliders off, but exchanges nothing.
TEST_F(SwapBoardTest, ASkipFinishesWithThePiecesWhereTheyStand) {
    addPiece({0, 0, 0}, 0, {1});
    addPiece({2, 0, 0}, 1, {0});
    openBoard();
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(at(pieces[0]).x, 0.0f);
    EXPECT_FALSE(pieces[1]->gameObject()->getComponent<engine::BoxCollider2D>()->enabled());
    // A further finish test on a finished board must not report a second completion.
    board->CheckFinish();
    EXPECT_EQ(completed, 1);
}

// The fan's options: every exchange refreshes each piece's right-place
// marker, a press holds its block until the release, a skip shows the
// solved picture, and the finish leaves the colliders on.
TEST_F(SwapBoardTest, TheFanRefreshesEveryMarkerHoldsThePressAndKeepsItsColliders) {
    board->holdBlock = "piecePress";
    board->keepColliders = true;
    for (int k = 0; k < 3; ++k) {
        // Places 0, 1, 2 start with pieces that want 0, 1, 2 but carry ids 1, 2, 0. Exchanging
        // pieces 0 and 2 gives ids 0, 2, 1, and exchanging pieces 1 and 2 then gives 0, 1, 2,
        // which solves the board.
        SwapPiece* p = addPiece({2.0f * static_cast<float>(k), 0, 0}, (k + 1) % 3, {k});
        p->positiveFeedback = child("Right", p->gameObject());
        p->positiveFeedback->setActive(k == 2); // stale: piece 2 is not right
    }
    openBoard();
    press(pieces[0]->gameObject());
    EXPECT_TRUE(board->isAnimationActive);
    hold({4, 0});
    release(false, {4, 0}); // pieces 0 and 2 exchange places: piece 0 is right now, piece 2 no longer
    EXPECT_FALSE(board->isAnimationActive);
    // Covers piece 1 too, which took no part in the exchange, so each marker must agree with
    // isOnPos and not just those of the moved pieces.
    for (SwapPiece* p : pieces) EXPECT_EQ(p->positiveFeedback->activeSelf(), p->isOnPos()) << p->gameObject()->name();
    EXPECT_EQ(completed, 0);
    drag(1, {-2, 0}); // pieces 1 and 2 exchange: every piece right
    EXPECT_EQ(completed, 1);
    for (SwapPiece* p : pieces) {
        EXPECT_TRUE(p->positiveFeedback->activeSelf());
        EXPECT_TRUE(p->gameObject()->getComponent<engine::BoxCollider2D>()->enabled());
    }
}

TEST_F(SwapBoardTest, TheFanSkipShowsItsSolvedPictureAndAPressCutShortByTheCloseKeepsNoBlock) {
    board->holdBlock = "piecePress";
    engine::GameObject* solvedPicture = child("Solved", root);
    solvedPicture->setActive(false);
    board->skipObj = solvedPicture;
    addPiece({0, 0, 0}, 0, {1});
    addPiece({2, 0, 0}, 1, {0});
    openBoard();
    press(pieces[0]->gameObject());
    // Closing the board while the piece is held means no release arrives to lift the block. The
    // close itself must do it, or the block would still be there after reopening.
    root->setActive(false);
    root->setActive(true);
    hub->SetMinigame(marker);
    EXPECT_TRUE(board->blockingBugs.empty());
    hub->Skip();
    frames(2);
    EXPECT_TRUE(solvedPicture->activeSelf());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pieces[0]->currentID, 0) << "a skip moves nothing";
}

// The clock's options: the finish test 0.1 s after the exchange (at once
// when the close-up closes first), and a part held as it closes goes back.
TEST_F(SwapBoardTest, TheClockIsJudgedATenthAfterTheExchangeAndAPartHeldAtTheCloseGoesBack) {
    board->checkDelay = 0.1f;
    addPiece({0, 0, 0}, 0, {1});
    addPiece({2, 0, 0}, 1, {0});
    openBoard();
    press(pieces[0]->gameObject());
    hold({1, 0.5f});
    // Switching root off in the middle of a drag must put the piece back and restore its drawing
    // order without waiting for a release.
    root->setActive(false);
    EXPECT_EQ(at(pieces[0]).x, 0.0f) << "back where it stood at the press";
    EXPECT_EQ(order(pieces[0]), 5);
    root->setActive(true);
    hub->SetMinigame(marker);
    release(false, {1, 0.5f});
    EXPECT_EQ(at(pieces[0]).x, 0.0f) << "the release after the close holds nothing";
    drag(0, {2, 0});
    EXPECT_EQ(completed, 0);
    // 0.12 s is just past the 0.1 s delay; the check before it shows that the exchange alone does
    // not finish the board.
    seconds(0.12);
    EXPECT_EQ(completed, 1);
    restart();
    board->checkDelay = 0.1f;
    addPiece({0, 0, 0}, 0, {1});
    addPiece({2, 0, 0}, 1, {0});
    openBoard();
    drag(0, {2, 0});
    // No time is advanced after the drag, so the delayed test is still pending when the board
    // closes.
    root->setActive(false);
    EXPECT_TRUE(board->solved()) << "closed before the delayed test: judged at once";
}

// The room options: lamps per pair of pieces, a reaction after each swap,
// the held-piece block, the solved picture of a skip and the analytics line.
class SwapBoardOptionsTest : public SwapBoardTest {
protected:
    // Adds an analytics controller to the plain board, so that tests can tell the board's own
    // completion events from what the hub reports.
    void SetUp() override {
        SwapBoardTest::SetUp();
        game::Constants::firebaseLogEnabled = true;
        analytics = add<game::EventLoggingController>("Analytics");
        lamps.clear();
    }
    // Four pieces in a row, 2 apart: places 0..3, pieces 0 and 1 swapped, 2 and 3 swapped.
    void buildBoard() {
        addPiece({0, 0, 0}, 0, {1});
        addPiece({2, 0, 0}, 1, {0});
        addPiece({4, 0, 0}, 2, {3});
        addPiece({6, 0, 0}, 3, {2});
        // Lamp k stands for pieces 2k and 2k + 1, so lamp 0 follows pieces 0 and 1 and lamp 1
        // follows pieces 2 and 3. Both start dark, and their order in lightObjects decides the
        // pairing.
        for (int k = 0; k < 2; ++k) {
            engine::GameObject* lamp = child("Lamp" + std::to_string(k), root);
            lamp->setActive(false);
            board->lightObjects.emplace_back(lamp);
            lamps.push_back(lamp);
        }
    }
    // Backend "completed" events under the board's own name (the hub reports its mini-games under other names).
    long completedReports(const std::string& name) const {
        long n = 0;
        for (const auto& e : doubles.analytics->named("gp_minigame_progress"))
            n += e.text("minigame_name") == name && e.text("status") == "completed";
        return n;
    }

    game::EventLoggingController* analytics = nullptr;
    std::vector<engine::GameObject*> lamps;
};

TEST_F(SwapBoardOptionsTest, ALampShowsWhileBothOfItsPiecesAreOnPosition) {
    engine::LogCapture log;
    buildBoard();
    board->swapReaction = "vazeRelease";
    board->analyticsId = "PoliceBoard";
    openBoard();
    drag(0, {2, 0}); // pieces 0 and 1 swap: both right
    EXPECT_TRUE(lamps[0]->activeSelf());
    EXPECT_FALSE(lamps[1]->activeSelf());
    // Piece 0 stands at x = 2 by now, so this drag ends at x = 6 and exchanges it with piece 3.
    // The next drag, by -4, undoes that, and the last one puts pieces 2 and 3 right: four swaps in
    // all.
    drag(0, {4, 0}); // piece 0 leaves its place again
    EXPECT_FALSE(lamps[0]->activeSelf()) << "the lamp goes out when a piece moves away";
    drag(0, {-4, 0});
    drag(2, {2, 0});
    EXPECT_TRUE(lamps[0]->activeSelf());
    EXPECT_TRUE(lamps[1]->activeSelf());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(count("vazeRelease"), 4) << "after every swap, the solving one too";
    EXPECT_EQ(completedReports("PoliceBoard"), 0) << "the mini-game hub reports the solve; the board sends no second event";
    EXPECT_TRUE(log.contains("mini-game PoliceBoard completed")) << "the board notes its solve in the log";
}

TEST_F(SwapBoardOptionsTest, ADropWithoutAPartnerFiresOnlyTheReleaseAndTheHeldPieceBlocksTheBack) {
    buildBoard();
    board->swapReaction = "vazeRelease";
    board->holdBlock = "press";
    board->dropRadius = 0.2f;
    openBoard();
    press(pieces[0]->gameObject());
    EXPECT_TRUE(board->isAnimationActive) << "the back button waits while a piece is held";
    hold({1.2f, 0}); // 0.3 short of the next piece's collider: outside the smaller radius
    release(false, {1.2f, 0});
    EXPECT_FALSE(board->isAnimationActive);
    EXPECT_EQ(at(pieces[0]).x, 0.0f) << "no partner within the radius: the piece goes back";
    // The release reaction belongs to the drop, the swap reaction to an actual exchange, so only
    // the first one is counted here.
    EXPECT_EQ(count("pieceRelease"), 1);
    EXPECT_EQ(count("vazeRelease"), 0);
    // Sets the block by hand under the name given in holdBlock, with no piece held, to show that
    // the release lifts it by name.
    board->BlockAnimation("press");
    release(false);
    EXPECT_FALSE(board->isAnimationActive) << "a release without a held piece lifts the block too";
}

// The skip exchanges the normal picture for the solved one. The board completes, yet its lamps
// stay dark and no completion event goes out under its analyticsId.
TEST_F(SwapBoardOptionsTest, ASkipShowsTheSolvedPictureAndReportsNothing) {
    buildBoard();
    board->analyticsId = "Vases";
    engine::GameObject* normal = child("Normal", root);
    engine::GameObject* solvedPicture = child("Skip", root);
    solvedPicture->setActive(false);
    board->normalObj = normal;
    board->skipObj = solvedPicture;
    openBoard();
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(solvedPicture->activeSelf());
    EXPECT_FALSE(lamps[0]->activeSelf()) << "a skip changes no lamp";
    EXPECT_EQ(completedReports("Vases"), 0);
}

TEST_F(SwapBoardOptionsTest, AnEmptyIdReportsNothingAndLampsWithoutTwoPiecesAreReported) {
    engine::LogCapture log;
    buildBoard();
    // Lamp 2 would need pieces 4 and 5, which do not exist. The mismatch is logged as an error,
    // but the board still opens and two swaps still solve it.
    board->lightObjects.emplace_back(child("Lamp2", root)); // a third lamp for four pieces
    openBoard();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "3 lamps for 4 pieces")) << "reported at wake";
    drag(0, {2, 0});
    drag(2, {2, 0});
    EXPECT_EQ(completed, 1);
    // analyticsId is left unset in this test, so an event sent for it would carry an empty name.
    EXPECT_EQ(completedReports(""), 0) << "no nameless mini-game is reported";
}

} // namespace
