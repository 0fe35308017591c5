// The conveyor picture: drops push the conveyor on and the last drop tests
// the order; the same order passes whatever came before (resets, pieces
// re-dropped); a tap on a piece and the restart button send all home; a
// drop away from the entry does too; conveyors that cannot be solved are
// reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/conveyor/ConveyorPicture.h"

using namespace lock_test;
using game::ConveyorPicture;
using game::ConveyorPiece;
using game::ConveyorSpot;

namespace {

class ConveyorPictureTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        pieces.clear();
        conveyor = root->addComponent<ConveyorPicture>();
        restartButton = child("Restart", root, {8, -3, 0});
        restartButton->addComponent<engine::BoxCollider2D>();
        conveyor->restartButton = restartButton;
    }
    // `places` places on a row, the entry first; piece k at home x = 2k, y -3, wanting finals[k].
    void lay(std::vector<int> finals, int places = -1) {
        if (places < 0) places = static_cast<int>(finals.size());
        for (int k = 0; k < places; ++k) {
            ConveyorSpot* spot = child("Place" + std::to_string(k), root, {2.0f * static_cast<float>(k), 1, 0})
                                     ->addComponent<ConveyorSpot>();
            spot->posId = k;
            conveyor->positions.emplace_back(spot);
        }
        conveyor->startPos = conveyor->positions[0];
        for (size_t k = 0; k < finals.size(); ++k) {
            engine::GameObject* o = child("Piece" + std::to_string(k), root, {2.0f * static_cast<float>(k), -3, 0});
            o->addComponent<engine::BoxCollider2D>();
            ConveyorPiece* p = o->addComponent<ConveyorPiece>();
            p->finalId = finals[k];
            p->currentId = 0;
            p->startPos = conveyor->positions[0]->gameObject();
            p->pocetnaPos = child("Home" + std::to_string(k), root, {2.0f * static_cast<float>(k), -3, 0});
            conveyor->allPieces.emplace_back(p);
            pieces.push_back(p);
        }
    }
    engine::Vec2 at(const engine::GameObject* o) const {
        const engine::Vec3 p = o->transform().position();
        return {p.x, p.y};
    }
    void dragTo(size_t k, engine::Vec2 to) {
        press(pieces[k]->gameObject(), at(pieces[k]->gameObject()));
        hold(to);
        release(false, to);
        seconds(0.6);
    }
    void drop(size_t k) { dragTo(k, {0.1f, 1.1f}); }
    bool allHome() const {
        for (const ConveyorPiece* p : pieces)
            if (!p->isOnPocetnaPos || p->currentId != -1 || (at(p->gameObject()) - at(p->pocetnaPos.get())).length() > 1e-3f)
                return false;
        return conveyor->posCounter == 0;
    }

    ConveyorPicture* conveyor = nullptr;
    engine::GameObject* restartButton = nullptr;
    std::vector<ConveyorPiece*> pieces;
};

TEST_F(ConveyorPictureTest, EachDropPushesTheConveyorOnAndTheLastTestsTheOrder) {
    lay({0, 1, 2});
    open(conveyor);
    drop(2);
    EXPECT_EQ(pieces[2]->currentId, 1);
    EXPECT_NEAR(at(pieces[2]->gameObject()).x, 2, 1e-3f);
    drop(1);
    EXPECT_EQ(pieces[2]->currentId, 2);
    EXPECT_EQ(pieces[1]->currentId, 1);
    drop(0);
    EXPECT_NEAR(at(pieces[0]->gameObject()).x, 0, 1e-3f) << "the last stays on the entry";
    EXPECT_EQ(completed, 1);
}

TEST_F(ConveyorPictureTest, AWrongOrderIsFoundAtTheLastDropAndSendsAllHome) {
    lay({0, 1, 2});
    open(conveyor);
    drop(0);
    drop(1);
    EXPECT_EQ(conveyor->posCounter, 2) << "not judged before the last drop";
    drop(2);
    EXPECT_TRUE(allHome());
    EXPECT_EQ(completed, 0);
}

// The piece left on the entry stands on place 0 whatever it stood on before,
// so the right order solves after a reset and after a piece is dropped again.
TEST_F(ConveyorPictureTest, TheRightOrderSolvesWhateverCameBefore) {
    const struct {
        const char* history;
        std::vector<size_t> before; // drops before a reset by the restart button
    } cases[] = {{"fresh, the last piece still on its start id", {}},
                 {"after a reset", {2}},
                 {"after a reset with the last piece dropped", {0, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.history);
        restart();
        lay({0, 1, 2});
        pieces[0]->currentId = 3; // a stale start id
        open(conveyor);
        for (size_t k : c.before) drop(k);
        if (!c.before.empty()) {
            press(restartButton);
            release(true);
            seconds(0.6);
            ASSERT_TRUE(allHome());
        }
        drop(2);
        drop(1);
        drop(0);
        EXPECT_EQ(completed, 1);
    }
    restart();
    lay({0, 1, 2, 3});
    open(conveyor);
    drop(1);
    drop(2);
    dragTo(1, {0.1f, 1.1f}); // piece 1 off the conveyor onto the entry again: a new drop
    EXPECT_EQ(pieces[1]->currentId, 1) << "it starts again at place 1";
    EXPECT_EQ(pieces[2]->currentId, 2) << "and pushes the others on";
    EXPECT_EQ(conveyor->posCounter, 3);
}

TEST_F(ConveyorPictureTest, ATapAPressOnRestartAndADropAwaySendAllHomeButARestartLetGoElsewhereDoesNot) {
    lay({0, 1, 2});
    open(conveyor);
    drop(2);
    press(restartButton);
    release(false); // the release lands on the restart button again
    seconds(0.6);
    EXPECT_TRUE(allHome());

    drop(2);
    press(restartButton);
    pressedOn = nullptr;
    release(false); // let go elsewhere
    EXPECT_EQ(conveyor->posCounter, 1);

    tap(pieces[0]->gameObject());
    seconds(0.6);
    EXPECT_TRUE(allHome()) << "a tap on a piece";

    drop(2);
    dragTo(1, {5, 5});
    EXPECT_TRUE(allHome()) << "a drop away from the entry";
}

TEST_F(ConveyorPictureTest, ConveyorsThatCannotBeSolvedAreReported) {
    const struct {
        std::vector<int> finals;
        int places;
        const char* why;
    } cases[] = {{{0, 1}, 3, "2 pieces for 3 places"}, {{0, 0, 2}, 3, "not each place once"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        restart();
        engine::LogCapture log;
        lay(c.finals, c.places);
        open(conveyor);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.why));
    }
}

} // namespace
