// The drag-to-slot puzzle with two pieces and two slots four units apart:
// piece 1 belongs on slot 1, piece 2 on slot 2; and the card table, whose
// cards take any free slot.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/dragslot/SlotPuzzle.h"

#include <cmath>
#include <functional>

using namespace lock_test;
using game::DropSlot;
using game::SlotPiece;
using game::SlotPuzzle;

namespace {

const engine::Vec3 kSlot1{-2, 0, 0}, kSlot2{2, 0, 0};
const engine::Vec3 kStart1{-2, -4, 0}, kStart2{2, -4, 0};

class SlotPuzzleTest : public LockRig {
public:
    DropSlot* addSlot(int id, engine::Vec3 at) {
        engine::GameObject* o = child("Slot" + std::to_string(id), root, at);
        o->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.5f});
        DropSlot* slot = o->addComponent<DropSlot>();
        slot->slotId = id;
        return slot;
    }
    SlotPiece* addPiece(int id, engine::Vec3 at, DropSlot* home) {
        engine::GameObject* o = child("Piece" + std::to_string(id), root, at);
        o->addComponent<engine::BoxCollider2D>();
        o->addComponent<engine::SpriteRenderer>();
        SlotPiece* piece = o->addComponent<SlotPiece>();
        piece->finalID = id;
        piece->correctTriggerPos = home;
        piece->spriteRenderer = child("Shadow", o)->addComponent<engine::SpriteRenderer>();
        puzzle->allPieces.emplace_back(piece);
        return piece;
    }
    void makePuzzle() {
        puzzle = root->addComponent<SlotPuzzle>();
        puzzle->NormalObj = child("Normal", root);
        puzzle->SkipObj = child("Skip", root);
        puzzle->SkipObj->setActive(false);
        slot1 = addSlot(1, kSlot1);
        slot2 = addSlot(2, kSlot2);
        piece1 = addPiece(1, kStart1, slot1);
        piece2 = addPiece(2, kStart2, slot2);
    }
    void openPuzzle() {
        open(puzzle);
        frames(1);
    }
    void dragTo(SlotPiece* piece, engine::Vec3 to) {
        const engine::Vec3 from = piece->transform().position();
        press(piece->gameObject(), {from.x, from.y});
        hold({to.x, to.y});
        release(false, {to.x, to.y});
    }
    static engine::Vec3 at(const SlotPiece* p) { return p->transform().position(); }
    static int order(const SlotPiece* p) { return p->gameObject()->getComponent<engine::SpriteRenderer>()->sortingOrder; }

    SlotPuzzle* puzzle = nullptr;
    DropSlot* slot1 = nullptr;
    DropSlot* slot2 = nullptr;
    SlotPiece* piece1 = nullptr;
    SlotPiece* piece2 = nullptr;
};

TEST_F(SlotPuzzleTest, PiecesDroppedNearTheirOwnSlotsJumpOnAndSolve) {
    makePuzzle();
    openPuzzle();
    press(piece1->gameObject(), {kStart1.x, kStart1.y});
    EXPECT_EQ(order(piece1), 6);
    EXPECT_EQ(piece1->spriteRenderer->sortingOrder, 6);
    hold({-1.2f, 1.5f}); // 1.7 from its slot
    release(false);
    EXPECT_EQ(at(piece1), kSlot1);
    EXPECT_EQ(order(piece1), 5);
    EXPECT_FALSE(puzzle->finished());
    dragTo(piece2, {3.9f, 0.5f, 0});
    EXPECT_EQ(at(piece2), kSlot2);
    EXPECT_TRUE(puzzle->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(count("piecePress"), 2);
    EXPECT_EQ(count("pieceRelease"), 2);
    dragTo(piece2, kStart2);
    EXPECT_EQ(at(piece2), kSlot2) << "input ends with the finish";
    EXPECT_EQ(count("piecePress"), 2);
}

TEST_F(SlotPuzzleTest, DropsAwayFromTheOwnSlotGoBackToWhereTheDragBegan) {
    struct Case { const char* what; engine::Vec3 to; } cases[] = {
        {"on the other piece's slot", kSlot2},
        {"on nothing", {0, 3, 0}},
        {"just beyond the radius of its slot", {-2, 2.3f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        makePuzzle();
        openPuzzle();
        dragTo(piece1, c.to);
        EXPECT_EQ(at(piece1), kStart1);
        EXPECT_EQ(count("pieceRelease"), 1);
        // Once placed, a piece dragged away goes back onto its slot, not to its first place.
        dragTo(piece1, kSlot1);
        ASSERT_EQ(at(piece1), kSlot1);
        dragTo(piece1, c.to);
        EXPECT_EQ(at(piece1), kSlot1);
        EXPECT_FALSE(puzzle->finished());
    }
}

TEST_F(SlotPuzzleTest, ATapPlacesOnlyAPieceAlreadyNearItsSlot) {
    makePuzzle();
    piece2->transform().setPosition({2, 1.5f, 0});
    openPuzzle();
    tap(piece1->gameObject());
    EXPECT_EQ(at(piece1), kStart1);
    tap(piece2->gameObject());
    EXPECT_EQ(at(piece2), kSlot2);
    EXPECT_EQ(count("piecePress"), 2);
    EXPECT_EQ(count("pieceRelease"), 2);
    tap(nullptr);
    EXPECT_EQ(count("piecePress"), 2) << "a press off the pieces holds nothing";
}

TEST_F(SlotPuzzleTest, AMatchingSlotThatIsNotThePiecesOwnDoesNotCount) {
    makePuzzle();
    addSlot(1, {-2, 3, 0}); // a second slot of id 1
    openPuzzle();
    dragTo(piece1, {-2, 3.2f, 0});
    EXPECT_EQ(at(piece1).y, 3.0f) << "it lands on the twin";
    dragTo(piece2, kSlot2);
    EXPECT_FALSE(puzzle->finished());
}

TEST_F(SlotPuzzleTest, ASkipShowsTheSolvedPictureWithoutMovingThePieces) {
    makePuzzle();
    openPuzzle();
    hub->Skip();
    EXPECT_TRUE(puzzle->finished());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(puzzle->NormalObj->activeSelf());
    EXPECT_TRUE(puzzle->SkipObj->activeSelf());
    EXPECT_EQ(at(piece1), kStart1);
    dragTo(piece1, kSlot1);
    EXPECT_EQ(at(piece1), kStart1);
    EXPECT_EQ(count("piecePress"), 0);
}

TEST_F(SlotPuzzleTest, PiecesThatCanNeverBePlacedAreReportedAtLoad) {
    struct Case { const char* what; std::function<void(SlotPuzzleTest&)> spoil; const char* says; } cases[] = {
        {"no pieces", [](SlotPuzzleTest& t) { t.puzzle->allPieces.clear(); }, "has no pieces"},
        {"a piece without a slot", [](SlotPuzzleTest& t) { t.piece2->correctTriggerPos = nullptr; }, "(Piece2) has no slot"},
        {"a slot of another id", [](SlotPuzzleTest& t) { t.piece1->correctTriggerPos = t.slot2; },
         "(Piece1) belongs on id 1 but its slot Slot2 has id 2"},
        {"a slot off the searched layers", [](SlotPuzzleTest& t) { t.puzzle->mask = 1u << 5; },
         "its slot Slot1 has no collider on the searched layers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        engine::LogCapture log;
        makePuzzle();
        c.spoil(*this);
        openPuzzle();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.says));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock: cannot be solved"));
        hub->Skip();
        EXPECT_TRUE(puzzle->finished()) << "a skip still opens it";
    }
}

// Room K5's card table: a card takes any free slot, a taken slot refuses
// it, and a full table that is wrong sends every card back after 0.4 s.
TEST_F(SlotPuzzleTest, TheCardTableTakesAnyFreeSlotAndClearsAWrongFullTable) {
    makePuzzle();
    puzzle->anyFreeSlot = true;
    puzzle->refreshSeconds = 0.4f;
    openPuzzle();
    auto at = [](const SlotPiece* p) { return p->transform().position(); };
    auto same = [](engine::Vec3 a, engine::Vec3 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; };
    dragTo(piece1, {kSlot2.x + 0.5f, 0.3f, 0});
    EXPECT_TRUE(same(at(piece1), kSlot2)) << "any free slot";
    EXPECT_FALSE(piece1->gameObject()->getComponent<engine::Collider2D>()->enabled());
    dragTo(piece2, {kSlot2.x - 0.3f, 0, 0});
    EXPECT_TRUE(same(at(piece2), kStart2)) << "a taken slot refuses";
    dragTo(piece2, {kSlot1.x, 0.4f, 0});
    EXPECT_TRUE(same(at(piece2), kSlot1));
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(puzzle->isAnimationActive) << "the full table is about to be cleared";
    seconds(0.3);
    EXPECT_TRUE(same(at(piece2), kSlot1));
    seconds(0.2);
    EXPECT_TRUE(same(at(piece1), kStart1));
    EXPECT_TRUE(same(at(piece2), kStart2));
    EXPECT_TRUE(piece1->gameObject()->getComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(puzzle->isAnimationActive);
    dragTo(piece1, kSlot1);
    dragTo(piece2, kSlot2);
    EXPECT_EQ(completed, 1);
}

} // namespace
