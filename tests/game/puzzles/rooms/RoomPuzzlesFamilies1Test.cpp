// The row swaps and the batch presses of rooms P to R, played in their
// shipped rooms: each close-up opened from its room object, one wrong move
// refused, the puzzle solved by input worked out from its authored data, the
// room's task completed, and a skip finishing it. Their sticks, wires, books
// and tasters are on the base designs and are played by RoomPuzzlesTest.
#include "RoomPuzzleTable.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/dragslot/SnapPiece.h"
#include "game/puzzles/dragslot/SnapSlotPuzzle.h"
#include "game/puzzles/ordered/BatchPresses.h"
#include "game/puzzles/ordered/OrderedPresses.h"
#include "game/puzzles/swap/SwapBoardMinigame.h"
#include "game/puzzles/swap/RowPiece.h"
#include "game/puzzles/swap/RowSwapMinigame.h"
#include "game/puzzles/swap/SwapClover.h"
#include "game/puzzles/swap/TapSwapMinigame.h"

#include <algorithm>
#include <map>
#include <set>

using namespace room_puzzle_test;

namespace {

constexpr char kNone[] = "";

class RoomPuzzlesFamilies1Test : public RoomPuzzleTable<RoomPuzzlesFamilies1Test> {
public:
    static const Design kDesigns[];

    // --- row swaps -----------------------------------------------------------------------------

    static game::RowPiece* atPlace(game::RowSwapMinigame& row, int place, bool up) {
        for (const auto& h : row.allPieces)
            if (h->currentID == place && h->up == up) return h.get();
        return nullptr;
    }
    // The pieces in the order that solves the row: by finalID, or, for the
    // value rule, a > b > c = d > e first and the rest after.
    static std::vector<game::RowPiece*> wantedOrder(game::RowSwapMinigame& row) {
        std::vector<game::RowPiece*> pieces;
        for (const auto& h : row.allPieces) pieces.push_back(h.get());
        if (!row.valueRule) return pieces;
        std::map<int, std::vector<game::RowPiece*>, std::greater<>> byValue;
        for (game::RowPiece* p : pieces) byValue[p->chipsValue].push_back(p);
        for (auto pair = byValue.begin(); pair != byValue.end(); ++pair) {
            auto greater = byValue.begin();
            if (pair->second.size() < 2 || std::distance(greater, pair) < 2 || std::next(pair) == byValue.end())
                continue;
            std::vector<game::RowPiece*> order{greater->second[0], std::next(greater)->second[0], pair->second[0],
                                               pair->second[1], std::next(pair)->second[0]};
            for (game::RowPiece* p : pieces)
                if (std::find(order.begin(), order.end(), p) == order.end()) order.push_back(p);
            return order;
        }
        return {};
    }
    std::string solveRow(engine::GameObject* o) {
        auto& row = *o->getComponent<game::RowSwapMinigame>();
        std::vector<game::RowPiece*> order = wantedOrder(row);
        if (order.empty()) return "no order of the chips reads the rule";
        std::map<bool, int> nextPlace;
        for (game::RowPiece* piece : order) {
            if (row.solved()) break; // the chips after the fifth need not move
            const int place = row.valueRule ? nextPlace[false]++ : piece->finalID;
            game::RowPiece* there = atPlace(row, place, piece->up);
            if (!there) return "no piece stands on place " + std::to_string(place);
            if (there != piece) drag(xy(piece->gameObject()), xy(there->gameObject()));
            wait(0.3);
            if (piece->currentID != place) return piece->gameObject()->name() + " did not swap onto its place";
        }
        return {};
    }
    std::string dropAPieceFarAlongItsRow(engine::GameObject* o) {
        auto& row = *o->getComponent<game::RowSwapMinigame>();
        game::RowPiece& piece = *row.allPieces.at(0);
        const Vec2 start = xy(piece.gameObject());
        const int place = piece.currentID;
        drag(start, {xy(o).x + 8, start.y + 2});
        wait(0.3);
        if (std::abs(xy(piece.gameObject()).x - start.x) > 1e-3f || std::abs(xy(piece.gameObject()).y - start.y) > 1e-3f)
            return "the piece did not slide back";
        if (row.isAnimationActive) return "the back button stays held";
        return piece.currentID == place ? "" : "the piece changed its place";
    }

    // --- batch presses -------------------------------------------------------------------------

    // Presses a key of `value` that is out, and lets its slide and judgement run.
    std::string pressBatch(game::BatchPresses& batch, const std::vector<int>& values, bool waitForJudge) {
        for (int v : values) {
            auto key = std::find_if(batch.buttons.begin(), batch.buttons.end(), [&](const auto& k) {
                const auto* c = k->gameObject()->template getComponent<engine::Collider2D>();
                return k->BtnIndex == v && c && c->enabled();
            });
            if (key == batch.buttons.end()) return "no key of value " + std::to_string(v) + " is out";
            tap((*key)->gameObject());
            wait(batch.pushSeconds + 0.05);
        }
        if (waitForJudge) wait(batch.judgeSeconds + batch.pushSeconds + 0.1);
        return {};
    }
    std::string solveBatch(engine::GameObject* o) {
        auto& batch = *o->getComponent<game::BatchPresses>();
        return pressBatch(batch, batch.wanted, true);
    }
    std::string pressAWrongBatch(engine::GameObject* o) {
        auto& batch = *o->getComponent<game::BatchPresses>();
        std::vector<int> wrong = batch.wanted;
        std::rotate(wrong.begin(), wrong.begin() + 1, wrong.end());
        if (wrong == batch.wanted) return "the code reads the same turned";
        const size_t full = wrong.size();
        std::vector<Vec2> rests;
        for (const auto& k : batch.buttons) rests.push_back(xy(k->gameObject()));
        if (batch.pushSeconds > 0) { // a plate pushed in takes no second press
            auto key = std::find_if(batch.buttons.begin(), batch.buttons.end(),
                                    [&](const auto& k) { return k->BtnIndex == wrong[0]; });
            if (key == batch.buttons.end()) return "no plate of value " + std::to_string(wrong[0]);
            engine::GameObject* plate = (*key)->gameObject();
            tap(plate);
            wait(batch.pushSeconds + 0.05);
            tap(plate);
            wait(batch.pushSeconds + 0.05);
            if (batch.batch().size() != 1) return "a pushed plate was pressed again";
            wrong.erase(wrong.begin());
        }
        if (std::string why = pressBatch(batch, wrong, false); !why.empty()) return why;
        if (batch.judgeSeconds > 0) {
            if (!batch.busy()) return "a full batch did not wait for its judgement";
            tap(batch.buttons.at(0)->gameObject());
            if (batch.batch().size() != full) return "a press was taken while the batch waited";
        }
        wait(batch.judgeSeconds + batch.pushSeconds + 0.1);
        if (!batch.batch().empty()) return "the wrong batch was not emptied";
        if (batch.batchObj && batch.batchObj->activeSelf()) return "the mixture stays after a wrong batch";
        for (size_t k = 0; k < batch.buttons.size(); ++k) {
            const Vec2 at = xy(batch.buttons[k]->gameObject());
            if (std::abs(at.x - rests[k].x) > 1e-3f || std::abs(at.y - rests[k].y) > 1e-3f)
                return batch.buttons[k]->gameObject()->name() + " did not come back out";
        }
        return {};
    }

    // --- snap slots ----------------------------------------------------------------------------

    static engine::GameObject* targetOf(game::SnapSlotPuzzle& board, const game::SnapPiece& piece) {
        return board.targets.at(static_cast<size_t>(piece.finalID)).get();
    }
    std::string solveSnap(engine::GameObject* o) {
        auto& board = *o->getComponent<game::SnapSlotPuzzle>();
        for (const auto& h : board.allPieces) {
            drag(xy(h->gameObject()), xy(targetOf(board, *h)));
            wait(board.glideSeconds + 0.1);
            if (!h->locked) return h->gameObject()->name() + " did not lock onto its target";
            if (!same(xy(h->gameObject()), xy(targetOf(board, *h)))) return h->gameObject()->name() + " is off its target";
        }
        wait(board.checkDelay + 0.1);
        return {};
    }
    std::string dropAPieceOnTheFarthestTarget(engine::GameObject* o) {
        auto& board = *o->getComponent<game::SnapSlotPuzzle>();
        game::SnapPiece& piece = *board.allPieces.at(0);
        const Vec2 own = xy(targetOf(board, piece));
        Vec2 far = own;
        for (const auto& t : board.targets)
            if (std::hypot(xy(t.get()).x - own.x, xy(t.get()).y - own.y) > std::hypot(far.x - own.x, far.y - own.y))
                far = xy(t.get());
        drag(xy(piece.gameObject()), far);
        wait(board.glideSeconds + 0.1);
        if (piece.locked) return "the piece locked onto another target";
        return same(xy(piece.gameObject()), far) ? "" : "a piece let go on the board did not stay where it lay";
    }

    // --- tap swaps -----------------------------------------------------------------------------

    static game::TapSwapPiece* onSlot(game::TapSwapMinigame& board, int slot) {
        for (const auto& h : board.allPieces)
            if (h->currentID == slot) return h.get();
        return nullptr;
    }
    void tapSwap(game::TapSwapMinigame& board, game::TapSwapPiece& a, game::TapSwapPiece& b) {
        tap(a.gameObject());
        tap(b.gameObject());
        wait(board.moveSeconds + 0.1);
    }
    std::string solveTaps(engine::GameObject* o) {
        auto& board = *o->getComponent<game::TapSwapMinigame>();
        std::set<int> fixed;
        for (const auto& h : board.allPieces) {
            auto free = std::find_if(h->solutions.begin(), h->solutions.end(), [&](int s) { return !fixed.count(s); });
            if (free == h->solutions.end()) return h->gameObject()->name() + " finds no free slot of its own";
            const int slot = h->isOnPos() && !fixed.count(h->currentID) ? h->currentID : *free;
            if (h->currentID != slot) tapSwap(board, *h, *onSlot(board, slot));
            if (h->currentID != slot) return h->gameObject()->name() + " was not swapped onto slot " + std::to_string(slot);
            fixed.insert(slot);
        }
        wait(board.checkDelay + 0.1);
        return {};
    }
    std::string tapOnePieceTwice(engine::GameObject* o) {
        auto& board = *o->getComponent<game::TapSwapMinigame>();
        game::TapSwapPiece& piece = *board.allPieces.at(0);
        const Vec2 start = xy(piece.gameObject());
        tap(piece.gameObject());
        if (board.selection() != &piece) return "a tap did not select the piece";
        tap(piece.gameObject());
        wait(board.moveSeconds + 0.1);
        if (board.selection()) return "a second tap did not clear the selection";
        return same(xy(piece.gameObject()), start) ? "" : "the piece moved";
    }

    static bool same(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }
};

const RoomPuzzlesFamilies1Test::Design RoomPuzzlesFamilies1Test::kDesigns[] = {
    {"RowSwapMinigame", &RoomPuzzlesFamilies1Test::solveRow, &RoomPuzzlesFamilies1Test::dropAPieceFarAlongItsRow,
     [](engine::GameObject* o) { return o->getComponent<game::RowSwapMinigame>()->releaseReaction; }},
    {"BatchPresses", &RoomPuzzlesFamilies1Test::solveBatch, &RoomPuzzlesFamilies1Test::pressAWrongBatch, fixed<kNone>},
    {"SnapSlotPuzzle", &RoomPuzzlesFamilies1Test::solveSnap, &RoomPuzzlesFamilies1Test::dropAPieceOnTheFarthestTarget,
     [](engine::GameObject* o) { return o->getComponent<game::SnapSlotPuzzle>()->lockReaction; }},
    {"TapSwapMinigame", &RoomPuzzlesFamilies1Test::solveTaps, &RoomPuzzlesFamilies1Test::tapOnePieceTwice,
     [](engine::GameObject* o) { return o->getComponent<game::TapSwapMinigame>()->moveReaction; }},
};

TEST_F(RoomPuzzlesFamilies1Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesFamilies1Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesFamilies1Test, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) { expectEachDesignPlaced(); }

// The tasters' window is as long as their code, so the code is matched after
// any number of presses before it.
TEST_F(RoomPuzzlesFamilies1Test, TheTastersCodeIsMatchedAfterALongRunOfPresses) {
    engine::GameObject* o = open({"P2", "Tasters", "OrderedPresses", "TasterStand"});
    ASSERT_TRUE(o);
    auto& tasters = *o->getComponent<game::OrderedPresses>();
    ASSERT_NE(tasters.wanted.size(), 9u) << "the room's code should not be nine long";
    auto key = [&](int v) {
        for (const auto& k : tasters.buttons)
            if (k->BtnIndex == v) return k->gameObject();
        return static_cast<engine::GameObject*>(nullptr);
    };
    for (int k = 0; k < 11; ++k) tap(key(k % 2 == 0 ? tasters.wanted[0] : 1 - tasters.wanted[0]));
    for (int v : tasters.wanted) tap(key(v));
    wait(0.5);
    EXPECT_TRUE(conditionFor("Tasters")->completed);
    EXPECT_EQ(heardCount("TasterClickMG"), static_cast<long>(11 + tasters.wanted.size()));
}

// A tap on a wire is judged like a drop where it stands: a wire within 0.5
// swaps with it. A press on a wire holds the back button until the release.
TEST_F(RoomPuzzlesFamilies1Test, AWireTapIsJudgedLikeADropAndAPressHoldsTheBackButton) {
    engine::GameObject* o = open({"R4", "Wires", "SwapBoardMinigame", "WireBox"});
    ASSERT_TRUE(o);
    auto& wires = *o->getComponent<game::SwapBoardMinigame>();
    game::SwapPiece& a = *wires.allObjects.at(0);
    game::SwapPiece& b = *wires.allObjects.at(1);
    press(xy(a.gameObject()));
    EXPECT_TRUE(wires.isAnimationActive);
    release(xy(a.gameObject()));
    EXPECT_FALSE(wires.isAnimationActive);
    const int ids[] = {a.currentID, b.currentID};
    b.transform().setPosition(a.transform().position() + Vec3{0.3f, 0, 0});
    tap(a.gameObject());
    EXPECT_EQ(a.currentID, ids[1]) << "the tap was not judged as a drop";
    EXPECT_EQ(b.currentID, ids[0]);
}

// The books are judged at each press: after other presses, the press that
// completes the code finishes before its release.
TEST_F(RoomPuzzlesFamilies1Test, TheBooksFinishAtThePressThatCompletesTheCode) {
    engine::GameObject* o = open({"P1", "Books", "OrderedPresses", "BookShelf"});
    ASSERT_TRUE(o);
    auto& books = *o->getComponent<game::OrderedPresses>();
    auto book = [&](int v) {
        for (const auto& k : books.buttons)
            if (k->BtnIndex == v) return k->gameObject();
        return static_cast<engine::GameObject*>(nullptr);
    };
    for (int k = 0; k < 7; ++k) tap(book(books.wanted[static_cast<size_t>(k) % 2]));
    for (size_t k = 0; k + 1 < books.wanted.size(); ++k) tap(book(books.wanted[k]));
    EXPECT_FALSE(books.solved());
    press(xy(book(books.wanted.back())));
    EXPECT_TRUE(books.solved()) << "the completing press did not finish";
    release(xy(book(books.wanted.back())));
    wait(0.5);
    EXPECT_TRUE(conditionFor("Books")->completed);
    EXPECT_EQ(heardCount("PressBookMG"), static_cast<long>(7 + books.wanted.size()));
}

// The electric box's skip shows the box as solved.
TEST_F(RoomPuzzlesFamilies1Test, TheElectricBoxSkipShowsTheSolvedBox) {
    engine::GameObject* o = open({"Q4", "ElectricBox", "RowSwapMinigame", "FuseCase"});
    ASSERT_TRUE(o);
    auto& box = *o->getComponent<game::RowSwapMinigame>();
    game::MinigameController::instance->Skip();
    wait(0.5);
    EXPECT_FALSE(box.normalObj->activeSelf());
    EXPECT_TRUE(box.skipObj->activeSelf());
    EXPECT_TRUE(conditionFor("ElectricBox")->completed);
}

// Of two pieces of its row at the same distance, the earlier one is the partner.
TEST_F(RoomPuzzlesFamilies1Test, AnElectricBoxTieGoesToTheEarlierPiece) {
    engine::GameObject* o = open({"Q4", "ElectricBox", "RowSwapMinigame", "FuseCase"});
    ASSERT_TRUE(o);
    auto& box = *o->getComponent<game::RowSwapMinigame>();
    game::RowPiece* a = atPlace(box, 0, true);
    game::RowPiece* b = atPlace(box, 1, true);
    game::RowPiece* c = atPlace(box, 2, true);
    ASSERT_TRUE(a && b && c);
    const Vec3 at = b->transform().position();
    a->transform().setPosition(at + Vec3{-0.6f, 0, 0}); // equally near b on either side
    c->transform().setPosition(at + Vec3{0.6f, 0, 0});
    const bool aFirst = std::find_if(box.allPieces.begin(), box.allPieces.end(), [&](const auto& h) {
                            return h.get() == a || h.get() == c;
                        })->get() == a;
    EXPECT_EQ(box.Partner(*b), aFirst ? a : c);
}

// The flower: a petal let go off the board glides back to where it was
// picked up, the back button waiting from the press until 0.45 s after the
// release; a skip lays every petal on its slot and closes 0.5 s later.
TEST_F(RoomPuzzlesFamilies1Test, TheFlowerSendsBackADropOffTheBoardAndItsSkipLaysThePetals) {
    engine::GameObject* o = open({"O5", "Flower", "SnapSlotPuzzle", "FlowerFrame"});
    ASSERT_TRUE(o);
    auto& flower = *o->getComponent<game::SnapSlotPuzzle>();
    game::SnapPiece& petal = *flower.allPieces.at(0);
    const Vec2 start = xy(petal.gameObject());
    press(start);
    EXPECT_TRUE(flower.isAnimationActive) << "the press did not hold the back button";
    moveTo(xy(o) + Vec2{flower.boardSize.x, 0});
    release(xy(o) + Vec2{flower.boardSize.x, 0});
    wait(0.2);
    EXPECT_TRUE(flower.isAnimationActive) << "the back button was let go before 0.45 s";
    wait(0.4);
    EXPECT_FALSE(flower.isAnimationActive);
    EXPECT_TRUE(same(xy(petal.gameObject()), start)) << "the petal did not glide back";
    EXPECT_FALSE(petal.locked);

    game::MinigameController::instance->Skip();
    step();
    for (const auto& h : flower.allPieces) EXPECT_TRUE(same(xy(h->gameObject()), xy(targetOf(flower, *h))));
    EXPECT_FALSE(conditionFor("Flower")->completed) << "the skip closed at once";
    wait(0.6);
    EXPECT_TRUE(conditionFor("Flower")->completed);
}

// The temple picture: a piece snaps only when its own cell is the nearest;
// the last pressed loose piece is drawn on top (re-sorted 0.02 s after the
// press) and a locked one under all.
TEST_F(RoomPuzzlesFamilies1Test, TheTemplePictureSnapsToTheNearestCellOnlyAndStacksThePieces) {
    engine::GameObject* o = open({"P2", "TemplePicture", "SnapSlotPuzzle", "PictureWall"});
    ASSERT_TRUE(o);
    auto& picture = *o->getComponent<game::SnapSlotPuzzle>();
    game::SnapPiece& first = *picture.allPieces.at(0);
    game::SnapPiece& second = *picture.allPieces.at(1);
    const Vec3 own = targetOf(picture, first)->transform().position();
    const Vec3 rest = first.transform().position();
    targetOf(picture, second)->transform().setPosition(own + Vec3{0.6f, 0, 0}); // a neighbour 0.6 away
    first.transform().setPosition(own + Vec3{0.4f, 0, 0});
    EXPECT_FALSE(picture.Snaps(first)) << "within 0.5 of its own, but nearer the other";
    first.transform().setPosition(own + Vec3{0.2f, 0, 0});
    EXPECT_TRUE(picture.Snaps(first));
    first.transform().setPosition(rest);

    auto order = [](game::SnapPiece& p) { return p.gameObject()->getComponent<engine::SpriteRenderer>()->sortingOrder; };
    const Vec2 aside = xy(o) + Vec2{0, -0.8f};
    drag(xy(second.gameObject()), aside);
    drag(xy(first.gameObject()), aside + Vec2{0.3f, 0});
    EXPECT_GT(order(first), order(second)) << "the last pressed piece is not on top";
    game::SnapPiece& third = *picture.allPieces.at(2);
    drag(xy(third.gameObject()), xy(targetOf(picture, third)));
    EXPECT_TRUE(third.locked);
    EXPECT_LT(order(third), std::min(order(first), order(second))) << "a locked piece lies over loose ones";
    EXPECT_FALSE(picture.isAnimationActive) << "the press block outlived the release";

    // A press re-sorts the stack a moment later, not within its own frame.
    ASSERT_GE(picture.allPieces.size(), 4u);
    game::SnapPiece& fourth = *picture.allPieces.at(3);
    const float zBefore = fourth.transform().localPosition().z;
    press(xy(fourth.gameObject()));
    EXPECT_FLOAT_EQ(fourth.transform().localPosition().z, zBefore) << "re-sorted at once";
    wait(0.05);
    EXPECT_LT(fourth.transform().localPosition().z, zBefore) << "not re-sorted after the press";
    release(xy(fourth.gameObject()));
    EXPECT_GT(order(fourth), order(first)) << "the last pressed piece is not on top";
}

// The toys: a tap swap holds the back button 0.45 s; a drag onto another
// toy's slot trades the two; the board is judged 0.5 s after the last move.
TEST_F(RoomPuzzlesFamilies1Test, TheToysTradeSlotsByTapsOrADragAndAreJudgedAfterTheLastMove) {
    engine::GameObject* o = open({"O4", "Toys", "TapSwapMinigame", "ToyShelf"});
    ASSERT_TRUE(o);
    auto& toys = *o->getComponent<game::TapSwapMinigame>();
    game::TapSwapPiece& first = *toys.allPieces.at(0);
    game::TapSwapPiece& second = *toys.allPieces.at(1);
    ASSERT_NE(first.currentID, 0);
    ASSERT_NE(second.currentID, 1);
    game::TapSwapPiece& onOne = *onSlot(toys, 1);
    tap(second.gameObject());
    tap(onOne.gameObject());
    EXPECT_EQ(second.currentID, 1);
    EXPECT_TRUE(toys.isAnimationActive) << "a tap swap did not hold the back button";
    wait(0.6);
    EXPECT_FALSE(toys.isAnimationActive);

    game::TapSwapPiece& onZero = *onSlot(toys, 0);
    const int from = first.currentID;
    drag(xy(first.gameObject()), xy(toys.slots.at(0).get()) + Vec2{0.3f, 0});
    EXPECT_EQ(first.currentID, 0);
    EXPECT_EQ(onZero.currentID, from) << "the toy on the slot did not go to the dragged one's";
    ASSERT_TRUE(std::all_of(toys.allPieces.begin(), toys.allPieces.end(), [](const auto& h) { return h->isOnPos(); }))
        << "the room's toys are not solved by these two moves";
    wait(0.3);
    EXPECT_FALSE(conditionFor("Toys")->completed) << "judged before 0.5 s";
    wait(0.5);
    EXPECT_TRUE(conditionFor("Toys")->completed);
}

// The bricks: a clover shows only after the swap that makes both its bricks
// right; a press while bricks glide is ignored.
TEST_F(RoomPuzzlesFamilies1Test, TheBricksShowACloverOnlyOnceItsBricksAreRight) {
    engine::GameObject* o = open({"Q3", "Bricks", "TapSwapMinigame", "BrickWall"});
    ASSERT_TRUE(o);
    auto& bricks = *o->getComponent<game::TapSwapMinigame>();
    game::SwapClover& clover = *bricks.clovers.at(0);
    ASSERT_EQ(clover.checkBrickPieces.size(), 2u);
    game::TapSwapPiece& a = *clover.checkBrickPieces[0];
    game::TapSwapPiece& b = *clover.checkBrickPieces[1];
    ASSERT_FALSE(a.isOnPos() && b.isOnPos());
    EXPECT_FALSE(clover.gameObject()->activeSelf());
    for (game::TapSwapPiece* brick : {&a, &b}) {
        if (brick->isOnPos()) continue;
        game::TapSwapPiece& holder = *onSlot(bricks, brick->solutions.at(0));
        tap(brick->gameObject());
        tap(holder.gameObject());
        tap(a.gameObject()); // while they glide
        EXPECT_FALSE(bricks.selection()) << "a press during a swap was taken";
        wait(bricks.moveSeconds + 0.1);
        EXPECT_EQ(clover.gameObject()->activeSelf(), a.isOnPos() && b.isOnPos());
    }
    EXPECT_TRUE(clover.gameObject()->activeSelf());
}

// A selected brick is tinted (its colour times the room's select colour),
// and so are both bricks of a swap until their glides end, drawn above the
// wall while they glide; a second tap on the selected brick lets it go in
// its own colour.
TEST_F(RoomPuzzlesFamilies1Test, ASelectedBrickIsTintedUntilItIsLetGoOrItsSwapHasGlided) {
    engine::GameObject* o = open({"Q3", "Bricks", "TapSwapMinigame", "BrickWall"});
    ASSERT_TRUE(o);
    auto& bricks = *o->getComponent<game::TapSwapMinigame>();
    const engine::Color tint = bricks.selectColor;
    ASSERT_NE(tint, (engine::Color{1, 1, 1, 1})) << "the room's bricks are not tinted";
    game::TapSwapPiece& a = *bricks.allPieces.at(0);
    game::TapSwapPiece& b = *bricks.allPieces.at(1);
    const engine::Color ownA = a.color(), ownB = b.color();
    auto tinted = [&](engine::Color own) { return engine::Color{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a}; };
    tap(a.gameObject());
    EXPECT_EQ(a.color(), tinted(ownA));
    EXPECT_EQ(b.color(), ownB);
    tap(a.gameObject());
    EXPECT_EQ(a.color(), ownA) << "let go, still tinted";
    EXPECT_FALSE(bricks.selection());

    tap(a.gameObject());
    tap(b.gameObject());
    step();
    ASSERT_TRUE(a.gliding());
    EXPECT_EQ(a.color(), tinted(ownA)) << "untinted mid-swap";
    EXPECT_EQ(b.color(), tinted(ownB));
    EXPECT_EQ(a.sortingOrder(), bricks.slideOrder);
    EXPECT_EQ(b.sortingOrder(), bricks.slideOrder);
    wait(bricks.moveSeconds + 0.1);
    EXPECT_EQ(a.color(), ownA);
    EXPECT_EQ(b.color(), ownB);
    EXPECT_EQ(a.sortingOrder(), bricks.restOrder) << "still drawn at the sliding order";
    EXPECT_EQ(b.sortingOrder(), bricks.restOrder);
    EXPECT_NE(bricks.slideOrder, bricks.restOrder);
}

// A selected toy sets its animator's "state", which grows it; the next press
// on a toy clears every "state" though the selection stays until the
// release; a tap on nothing lets the selection go.
TEST_F(RoomPuzzlesFamilies1Test, ASelectedToySetsItsAnimatorStateUntilTheNextPress) {
    engine::GameObject* o = open({"O4", "Toys", "TapSwapMinigame", "ToyShelf"});
    ASSERT_TRUE(o);
    auto& toys = *o->getComponent<game::TapSwapMinigame>();
    game::TapSwapPiece& first = *toys.allPieces.at(0);
    game::TapSwapPiece& second = *toys.allPieces.at(1);
    auto state = [](game::TapSwapPiece& p) { return p.gameObject()->getComponent<engine::Animator>()->getBool("state"); };
    const float scale = first.transform().localScale().x;
    tap(first.gameObject());
    EXPECT_TRUE(state(first));
    EXPECT_FALSE(state(second));
    wait(0.3);
    EXPECT_GT(first.transform().localScale().x, scale) << "the selected toy's animation did not play";
    const Vec2 nothing = xy(o) + Vec2{0, 1.5f};
    press(nothing);
    EXPECT_TRUE(state(first)) << "a press on no toy cleared the state";
    release(nothing);
    EXPECT_FALSE(toys.selection()) << "a tap on nothing kept the selection";
    EXPECT_FALSE(state(first));

    tap(first.gameObject());
    press(xy(second.gameObject()));
    EXPECT_FALSE(state(first)) << "a press did not clear the state";
    EXPECT_EQ(toys.selection(), &first) << "the press dropped the selection";
    release(xy(second.gameObject()));
    EXPECT_FALSE(toys.selection());
    EXPECT_FALSE(state(first) || state(second));
    wait(0.5);
    EXPECT_FLOAT_EQ(first.transform().localScale().x, scale) << "the toy did not shrink back";
}

// The value rule reads the first five chips by place; fewer than five never
// solve, and data that no order solves is reported.
TEST_F(RoomPuzzlesFamilies1Test, TheChipValueRule) {
    struct Case {
        std::vector<int> values; // in place order
        bool solved;
        bool reported;
    };
    const Case cases[] = {
        {{5, 4, 3, 3, 1}, true, false},
        {{5, 4, 3, 3, 1, 9}, true, false}, // the sixth is not read
        {{4, 3, 3, 1, 5}, false, false},
        {{5, 4, 3, 2, 1}, false, true},    // no value twice
        {{5, 4, 3, 3}, false, true},       // four chips
        {{3, 3, 3, 3, 3}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values));
        engine::GameObject* board = world().createObject("Chips");
        auto* row = board->addComponent<game::RowSwapMinigame>();
        row->valueRule = true;
        for (size_t k = 0; k < c.values.size(); ++k) {
            auto* chip = world().createObject("Chip" + std::to_string(k), board)->addComponent<game::RowPiece>();
            chip->currentID = static_cast<int>(c.values.size() - 1 - k); // listed against the place order
            chip->chipsValue = c.values[c.values.size() - 1 - k];
            row->allPieces.push_back(chip);
        }
        EXPECT_EQ(row->Solved(), c.solved);
        EXPECT_EQ(!row->Unsolvable().empty(), c.reported) << row->Unsolvable();
        world().destroy(board);
        step();
    }
}

} // namespace
