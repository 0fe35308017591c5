// The coin rings: a tap on a ring's button turns its three coins one place
// on in a slide (three taps bring them back), shared places carry the same
// coin for every ring, drags and taps during a turn turn nothing but still
// fire "pieceRelease", the turn that puts every coin right finishes, a skip
// shows the solved board, and boards that no turns solve are reported.
#include "game/puzzles/locks/LockRig.h"

#include "CoinRingsSolver.h"

#include "engine/log/Log.h"
#include "game/puzzles/coinrings/CoinRings.h"

using namespace lock_test;
using game::CoinRings;

namespace {

const engine::Vec3 kPlaces[] = {{0, -1.3f, 0}, {1.4f, 0, 0}, {0, 0, 0}, {-1.4f, 0, 0}, {-0.7f, 1.2f, 0}, {0.7f, 1.2f, 0}};
enum Ring { UpLeft, UpRight, DownLeft, DownRight };

class CoinRingsTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        board = child("Board", root);
        solvedPicture = child("Solved", root);
        solvedPicture->setActive(false);
        rings = root->addComponent<CoinRings>();
        rings->puzleObj = board;
        rings->finalObj = solvedPicture;
        coins.clear();
        for (size_t k = 0; k < 6; ++k) coins.push_back(child("Coin" + std::to_string(k), board));
        for (Ring r : {UpLeft, UpRight, DownLeft, DownRight}) {
            engine::GameObject* o = child("Button" + std::to_string(r), board, {static_cast<float>(r) * 3, 5, 0});
            o->addComponent<engine::BoxCollider2D>();
            auto* b = o->addComponent<game::CoinRingButton>();
            b->upLeft = r == UpLeft;
            b->upRight = r == UpRight;
            b->downLeft = r == DownLeft;
            b->downRight = r == DownRight;
            buttons[r] = o;
            rings->buttons.emplace_back(b);
        }
    }
    // Coin `on[p]` stands on place p; coin k is wanted on place k.
    void lay(const std::vector<size_t>& on) {
        rings->coins.clear();
        rings->finalList.clear();
        for (size_t p = 0; p < 6; ++p) {
            coins[on[p]]->transform().setPosition(kPlaces[p]);
            rings->coins.emplace_back(coins[on[p]]);
            rings->finalList.emplace_back(coins[p]);
        }
    }
    void turn(Ring r) {
        tap(buttons[r]);
        frames(20);
    }
    // The coin now on each place, by the positions of the coins and by the puzzle's list.
    std::vector<size_t> arrangement() const {
        std::vector<size_t> out;
        for (size_t p = 0; p < 6; ++p) {
            const engine::GameObject* coin = rings->coins[p].get();
            const size_t k = static_cast<size_t>(std::find(coins.begin(), coins.end(), coin) - coins.begin());
            const engine::Vec3 at = coin->transform().position();
            EXPECT_NEAR(at.x, kPlaces[p].x, 1e-4) << "coin " << k << " is not on place " << p;
            EXPECT_NEAR(at.y, kPlaces[p].y, 1e-4) << "coin " << k << " is not on place " << p;
            out.push_back(k);
        }
        return out;
    }

    CoinRings* rings = nullptr;
    engine::GameObject* board = nullptr;
    engine::GameObject* solvedPicture = nullptr;
    std::vector<engine::GameObject*> coins;
    engine::GameObject* buttons[4] = {};
};

TEST_F(CoinRingsTest, ATurnMovesARingsCoinsOnAndSharedPlacesAgree) {
    lay({0, 1, 2, 3, 4, 5});
    open(rings);
    turn(DownLeft); // places 2, 0, 3: the common coin onto place 0, shared with the down-right ring
    EXPECT_EQ(arrangement(), (std::vector<size_t>{2, 1, 3, 0, 4, 5}));
    turn(DownRight); // places 2, 0, 1: place 0 now holds coin 2, which goes on to place 1
    EXPECT_EQ(arrangement(), (std::vector<size_t>{3, 2, 1, 0, 4, 5})) << "the shared place's coin turned on";
    turn(DownRight);
    turn(DownRight);
    turn(DownLeft);
    turn(DownLeft);
    EXPECT_EQ(arrangement(), (std::vector<size_t>{0, 1, 2, 3, 4, 5})) << "three turns of a ring bring it back";
    EXPECT_EQ(count("pieceRelease"), 6);
}

TEST_F(CoinRingsTest, DragsAndTapsDuringATurnTurnNothingButFireTheRelease) {
    lay({0, 1, 2, 3, 4, 5});
    open(rings);
    press(buttons[UpLeft]);
    EXPECT_NEAR(buttons[UpLeft]->transform().localScale().x, 1 / 1.1f, 1e-5) << "the held button looks pressed";
    release(false);
    EXPECT_FLOAT_EQ(buttons[UpLeft]->transform().localScale().x, 1);
    frames(20);
    EXPECT_EQ(arrangement(), (std::vector<size_t>{0, 1, 2, 3, 4, 5})) << "a drag turned the ring";
    tap(buttons[UpLeft]);
    EXPECT_TRUE(rings->turning());
    tap(buttons[UpRight]); // refused while the first turn runs
    frames(20);
    EXPECT_EQ(arrangement(), (std::vector<size_t>{0, 1, 3, 4, 2, 5}));
    EXPECT_EQ(count("pieceRelease"), 3);
}

TEST_F(CoinRingsTest, TheTurnThatPutsEveryCoinRightFinishesAndASkipShowsTheSolvedBoard) {
    struct Case { const char* what; bool skip; } cases[] = {{"solved by turns", false}, {"skipped", true}};
    for (const Case& c : cases) {
        restart();
        lay({2, 1, 3, 0, 4, 5}); // the down-left ring turned once
        open(rings);
        if (c.skip) {
            game::MinigameController::instance->Skip();
        } else {
            const std::vector<size_t> turns = coin_rings_test::solve({2, 1, 3, 0, 4, 5});
            ASSERT_EQ(turns.size(), 2u) << "two more turns of the down-left ring";
            for (size_t r : turns) {
                EXPECT_EQ(completed, 0) << c.what << ": finished before the turn ended";
                turn(static_cast<Ring>(r));
            }
        }
        frames(2);
        EXPECT_EQ(completed, 1) << c.what;
        EXPECT_EQ(solvedPicture->activeSelf(), c.skip) << c.what;
        EXPECT_EQ(board->activeSelf(), !c.skip) << c.what;
    }
}

TEST_F(CoinRingsTest, BoardsThatNoTurnsSolveAndButtonsOfTwoRingsAreReported) {
    struct Case { const char* what; std::vector<size_t> on; bool twoRings; const char* why; } cases[] = {
        {"two coins swapped", {1, 0, 2, 3, 4, 5}, false, "no turns reach"},
        {"a button of two rings", {0, 1, 2, 3, 4, 5}, true, "exactly one ring"},
        {"a board turns can solve", {2, 1, 3, 0, 4, 5}, false, nullptr},
    };
    for (const Case& c : cases) {
        restart();
        engine::LogCapture log;
        lay(c.on);
        if (c.twoRings) buttons[UpLeft]->getComponent<game::CoinRingButton>()->upRight = true;
        open(rings);
        if (c.why) EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why)) << c.what;
        else EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << c.what;
    }
}

} // namespace
