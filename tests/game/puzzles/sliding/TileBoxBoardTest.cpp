// The tile box: only a slot the gap lists slides its tile in, the gap itself
// and taps during a move are refused, the box is tested after each move, a
// close during a move settles the tile, and boxes without exactly one gap are
// reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/sliding/BoxSlot.h"
#include "game/puzzles/sliding/TileBoxBoard.h"

using namespace lock_test;
using game::BoxSlot;
using game::TileBoxBoard;

namespace {

class TileBoxBoardTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        slots.clear();
        tiles.clear();
        board = root->addComponent<TileBoxBoard>();
    }
    // Slots in a row, each listing its neighbours; `start[k]` is the tile in
    // slot k (-1: the gap), tile k belongs in slot k and the last slot ends empty.
    void box(std::vector<int> start) {
        const int n = static_cast<int>(start.size());
        for (int k = 0; k + 1 < n; ++k) tiles.push_back(child("Tile" + std::to_string(k), root));
        for (int k = 0; k < n; ++k) {
            engine::GameObject* o = child("Slot" + std::to_string(k), root, {1.2f * static_cast<float>(k), 0, 0});
            o->addComponent<engine::BoxCollider2D>();
            BoxSlot* slot = o->addComponent<BoxSlot>();
            if (start[static_cast<size_t>(k)] >= 0) {
                slot->currentPiece = tiles[static_cast<size_t>(start[static_cast<size_t>(k)])];
                slot->currentPiece->transform().setPosition(o->transform().position());
            }
            if (k + 1 < n) slot->correctPiece = tiles[static_cast<size_t>(k)];
            board->allPieces.emplace_back(slot);
            slots.push_back(slot);
        }
        for (int k = 0; k < n; ++k) {
            if (k > 0) slots[static_cast<size_t>(k)]->whereCanGo.emplace_back(slots[static_cast<size_t>(k - 1)]);
            if (k + 1 < n) slots[static_cast<size_t>(k)]->whereCanGo.emplace_back(slots[static_cast<size_t>(k + 1)]);
        }
    }
    void slide(size_t k) {
        tap(slots[k]->gameObject());
        frames(12);
    }

    TileBoxBoard* board = nullptr;
    std::vector<BoxSlot*> slots;
    std::vector<engine::GameObject*> tiles;
};

TEST_F(TileBoxBoardTest, OnlyASlotBesideTheGapSlidesAndTheLastMoveSolves) {
    box({0, -1, 1});
    open(board);
    slide(0); // tile 0 into the gap; slot 0 empty
    EXPECT_EQ(slots[1]->currentPiece.get(), tiles[0]);
    EXPECT_FLOAT_EQ(tiles[0]->transform().position().x, 1.2f);
    slide(2); // not beside the gap
    slide(0); // the gap itself
    EXPECT_EQ(board->getEmptyPiece(), slots[0]);
    slide(1);
    slide(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TileBoxBoardTest, ATapDuringAMoveIsRefused) {
    box({0, 1, -1});
    open(board);
    slide(1);
    tap(slots[2]->gameObject()); // the tile goes back ...
    tap(slots[0]->gameObject()); // ... and this tap comes during the move
    frames(12);
    EXPECT_EQ(slots[1]->currentPiece.get(), tiles[1]);
    EXPECT_EQ(slots[0]->currentPiece.get(), tiles[0]);
    EXPECT_EQ(completed, 1) << "a box that starts solved finishes at a move's test";
}

TEST_F(TileBoxBoardTest, ACloseDuringAMoveSettlesTheTile) {
    box({0, -1, 1});
    open(board);
    tap(slots[2]->gameObject());
    frames(3);
    root->setActive(false);
    EXPECT_EQ(slots[1]->currentPiece.get(), tiles[1]);
    EXPECT_FLOAT_EQ(tiles[1]->transform().position().x, 1.2f);
    EXPECT_EQ(completed, 0);
    root->setActive(true);
    frames(2);
    EXPECT_EQ(completed, 1) << "the settled move is tested when the box opens again";
}

TEST_F(TileBoxBoardTest, ABoxWithoutOneGapIsReported) {
    engine::LogCapture log;
    box({0, -1});
    slots[1]->currentPiece = tiles[0];
    open(board);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "0 slots start empty, not one"));
}

} // namespace
