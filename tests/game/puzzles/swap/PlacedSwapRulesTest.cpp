// The rules of the placed puzzles of the swap family, each opened in its room.
#include "game/puzzles/blocks/SlidingBlocksPlayer.h"
#include "game/puzzles/pouring/PouringPlayer.h"
#include "game/puzzles/roomG/RoomGPlayer.h"
#include "game/puzzles/roomJ/RoomJPlayer.h"
#include "game/puzzles/sliders/CupboardSlidersPlayer.h"
#include "game/puzzles/swap/RowAndTapSwapPlayer.h"
#include "game/puzzles/turning/TurningDialsPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/swap/RowPiece.h"
#include "game/puzzles/swap/RowSwapMinigame.h"
#include "game/puzzles/swap/SwapBoardMinigame.h"
#include "game/puzzles/swap/SwapClover.h"
#include "game/puzzles/swap/TapSwapMinigame.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <stdexcept>

using namespace room_puzzle_test;

namespace {

class PlacedSwapRulesTest : public CupboardSlidersPlayer, public PouringPlayer, public RoomGPlayer, public RoomJPlayer, public RowAndTapSwapPlayer, public SlidingBlocksPlayer, public TurningDialsPlayer {};

TEST_F(PlacedSwapRulesTest, TheGemsHoldTheBackButtonFromAPressOnAGemToTheNextRelease) {
    engine::GameObject* o = openPuzzle("C4", "Gems");
    ASSERT_TRUE(o);
    auto& gems = *o->getComponent<game::SwapBoardMinigame>();
    struct Case { const char* what; bool onGem; bool blocked; } cases[] = {
        {"a press on a gem", true, true},
        {"a press on the board's empty space", false, false},
    };
    for (const Case& c : cases) {
        const Vec2 at = c.onGem ? xy(gems.allObjects.at(0)->gameObject()) : xy(o) + Vec2{0, 3.1f};
        press(at);
        step(2);
        EXPECT_EQ(gems.isAnimationActive, c.blocked) << c.what;
        release(at + Vec2{0.05f, 0});
        step(2);
        EXPECT_FALSE(gems.isAnimationActive) << c.what << ": the release lifts the block";
    }
    EXPECT_FALSE(gems.finished());
}

// The police board of E4 lights a lamp per right pair as it is solved; the
// vases of F4 fire "vazeRelease" after each swap and show their solved
// picture on a skip.
TEST_F(PlacedSwapRulesTest, ThePlacedSwapBoardsLightTheirLampsAndFireTheirSwapReaction) {
    struct Case {
        const char* room;
        const char* name;
        const char* trigger;
    } cases[] = {{"E4", "PoliceBoard", "PoliceDesk"}, {"F4", "Vases", "VaseShelf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        engine::GameObject* o = open({c.room, c.name, "SwapBoardMinigame", c.trigger});
        ASSERT_TRUE(o);
        auto* board = o->getComponent<game::SwapBoardMinigame>();
        auto& pieces = board->allObjects;
        // each piece that is off its place is dragged onto the piece standing on its place
        int swaps = 0;
        for (size_t k = 0; k < pieces.size(); ++k) {
            if (pieces[k]->isOnPos()) continue;
            auto holder = std::find_if(pieces.begin(), pieces.end(),
                                       [&](const auto& h) { return h->currentID == pieces[k]->finalIDs.at(0); });
            ASSERT_NE(holder, pieces.end());
            drag(xy(pieces[k]->gameObject()), xy((*holder)->gameObject()));
            ++swaps;
            for (size_t lamp = 0; lamp < board->lightObjects.size(); ++lamp)
                EXPECT_EQ(board->lightObjects[lamp]->activeSelf(),
                          pieces[2 * lamp]->isOnPos() && pieces[2 * lamp + 1]->isOnPos())
                    << "lamp " << lamp;
        }
        wait(0.5);
        EXPECT_TRUE(conditionFor(c.name)->completed);
        EXPECT_EQ(heardCount("vazeRelease"), board->swapReaction.empty() ? 0 : swaps);
        if (!board->lightObjects.empty()) {
            EXPECT_EQ(board->lightObjects.size(), pieces.size() / 2);
        }
    }
}

// A tap on a wire is judged like a drop where it stands: a wire within 0.5
// swaps with it. A press on a wire holds the back button until the release.
TEST_F(PlacedSwapRulesTest, AWireTapIsJudgedLikeADropAndAPressHoldsTheBackButton) {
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

// The electric box's skip shows the box as solved.
TEST_F(PlacedSwapRulesTest, TheElectricBoxSkipShowsTheSolvedBox) {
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
TEST_F(PlacedSwapRulesTest, AnElectricBoxTieGoesToTheEarlierPiece) {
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

// The toys: a tap swap holds the back button 0.45 s; a drag onto another
// toy's slot trades the two; the board is judged 0.5 s after the last move.
TEST_F(PlacedSwapRulesTest, TheToysTradeSlotsByTapsOrADragAndAreJudgedAfterTheLastMove) {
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
TEST_F(PlacedSwapRulesTest, TheBricksShowACloverOnlyOnceItsBricksAreRight) {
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
TEST_F(PlacedSwapRulesTest, ASelectedBrickIsTintedUntilItIsLetGoOrItsSwapHasGlided) {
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
TEST_F(PlacedSwapRulesTest, ASelectedToySetsItsAnimatorStateUntilTheNextPress) {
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
TEST_F(PlacedSwapRulesTest, TheChipValueRule) {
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

TEST_F(PlacedSwapRulesTest, AHeldJigsawPieceShowsItsFrameAndTheSolvedPiecesCannotBeGrabbed) {
    engine::GameObject* o = openIn("I4", "FramedJigsaw");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::SwapBoardMinigame>();
    game::SwapPiece& piece = *board.allObjects.at(0);
    const Vec2 at = xy(piece.gameObject());
    press(at);
    EXPECT_TRUE(piece.selectedState->activeSelf());
    release(at);
    EXPECT_FALSE(piece.selectedState->activeSelf());
    EXPECT_EQ(xy(piece.gameObject()), at);
    board.MiniGameSkipped();
    step();
    for (const auto& h : board.allObjects) EXPECT_FALSE(h->gameObject()->getComponent<engine::Collider2D>()->enabled());
}

} // namespace
