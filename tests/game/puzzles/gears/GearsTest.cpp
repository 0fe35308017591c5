// Gears: a tap slides a piece into its slot or out again and the gear turns
// one slot after either; a move into a taken place is refused; the slot
// arithmetic carries the pieces; the finish comes only at the end of the
// last insert; a board with no move left turns on by itself; a move cut
// short ends where it was going; bad data is reported.
#include "game/puzzles/locks/LockRig.h"
#include "game/puzzles/gears/GearsSolver.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/puzzles/gears/GearsMinigame.h"

#include <cmath>

using namespace lock_test;
using game::GearPiece;
using game::GearsMinigame;

namespace {

// The pieces' layer; puzzlePieceMask has just this bit set, so a piece on another layer falls
// outside the mask.
constexpr int kLayer = 10;

// Eight pieces around a gear with eight slots, piece k waiting outside slot k. A piece in the gear
// stands at slot (k + numberRotated) % 8, and a completed insert or removal turns the gear by one
// slot, 45 degrees.
class GearsTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        puzzle = root->addComponent<GearsMinigame>();
        puzzle->puzzlePieceMask = 1u << kLayer;
        gear = child("Gear", root);
        puzzle->bigGear = gear;
        pieces.clear();
        for (int s = 0; s < 8; ++s) {
            // Slot 0 is at the top and the numbers run counter-clockwise, slot 2 at the left. A
            // positive turn about z goes the same way, so 45 degrees carry a piece from slot s to
            // slot s + 1.
            const float a = (90.0f + 45.0f * static_cast<float>(s)) * 3.14159265f / 180.0f;
            // Both rings hang on the root and not on the gear, so the places stay fixed while the
            // gear carries the pieces past them.
            puzzle->allStartPositions.emplace_back(child("Start" + std::to_string(s), root, {2.5f * std::cos(a), 2.5f * std::sin(a), 0}));
            puzzle->allEndPositions.emplace_back(child("End" + std::to_string(s), root, {1.2f * std::cos(a), 1.2f * std::sin(a), 0}));
        }
        for (size_t k = 0; k < 8; ++k) {
            engine::GameObject* o = child("Piece" + std::to_string(k), root, start(k));
            o->setLayer(kLayer);
            o->addComponent<engine::BoxCollider2D>()->setSize({0.7f, 0.7f});
            GearPiece* p = o->addComponent<GearPiece>();
            // endPos names the place a piece goes into on its next insert.
            p->endPos = puzzle->allEndPositions[k];
            puzzle->allPieces.emplace_back(p);
            pieces.push_back(p);
        }
    }
    engine::Vec3 start(size_t s) const { return puzzle->allStartPositions[s]->transform().position(); }
    engine::Vec3 end(size_t s) const { return puzzle->allEndPositions[s]->transform().position(); }
    engine::Vec3 at(size_t k) const { return pieces[k]->transform().position(); }
    float gearAngle() const { return gear->transform().localEulerAngles().z; }
    // Taps piece k and lets the move run out.
    void move(size_t k) {
        tap(pieces[k]->gameObject());
        // Twenty frames cover the slide and the turn that follows; after ten the gear is still
        // turning.
        frames(20);
    }
    // Piece k laid in the gear at the slot its count gives, as data would.
    void inGear(size_t k, int count) {
        // For use before open. Flag, count, parent and position must agree: piece 4 with count 4
        // belongs at slot (4 + 4) % 8 = 0.
        pieces[k]->movedIn = true;
        pieces[k]->numberRotated = count;
        // Pieces in the gear are its children, which is how its turn carries them. The position is
        // set after the change of parent, so it holds under the new one.
        pieces[k]->gameObject()->setParent(gear, true);
        pieces[k]->transform().setPosition(end((k + static_cast<size_t>(count)) % 8));
    }
    static bool near(engine::Vec3 a, engine::Vec3 b) { return (a - b).length() < 1e-3f; }

public:
    // Public because the lambdas of the bad-data test reach these through a GearsTest reference,
    // which a derived test class may not do with protected members.
    GearsMinigame* puzzle = nullptr;
    engine::GameObject* gear = nullptr;
    std::vector<GearPiece*> pieces;
};

TEST_F(GearsTest, AnInsertSlidesThePieceInAndTheGearCarriesItOneSlot) {
    open(puzzle);
    tap(pieces[0]->gameObject());
    EXPECT_TRUE(puzzle->moving());
    EXPECT_TRUE(puzzle->isAnimationActive) << "the back button waits";
    // Slot 2 is free, so at rest this insert would be taken; the running move is what stops it.
    tap(pieces[2]->gameObject());
    frames(20);
    EXPECT_FALSE(pieces[2]->movedIn) << "a tap during a move is ignored";
    EXPECT_FALSE(puzzle->isAnimationActive);
    EXPECT_TRUE(pieces[0]->movedIn);
    EXPECT_TRUE(pieces[0]->gameObject()->isChildOf(gear));
    EXPECT_EQ(pieces[0]->numberRotated, 1);
    EXPECT_EQ(puzzle->SlotOf(0), 1);
    EXPECT_NEAR(gearAngle(), 45, 1e-3);
    EXPECT_TRUE(near(at(0), end(1))) << "carried on to the next slot";
}

TEST_F(GearsTest, AnInsertIntoATakenSlotIsRefusedUntilTheGearHasTurnedOn) {
    open(puzzle);
    move(0); // piece 0 now stands at slot 1
    engine::LogCapture log;
    move(1);
    EXPECT_FALSE(pieces[1]->movedIn) << "slot 1 holds piece 0";
    EXPECT_TRUE(near(at(1), start(1)));
    EXPECT_NEAR(gearAngle(), 45, 1e-3) << "a refused tap turns nothing";
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "taken"));
    move(2); // piece 0 on to slot 2, piece 2 to slot 3
    // Slot 1 is empty now. Piece 1 goes in there and the turn carries it to slot 2 and piece 0
    // from 2 to 3.
    move(1);
    EXPECT_TRUE(pieces[1]->movedIn) << "the same tap is taken once the slot is free";
    EXPECT_EQ(puzzle->SlotOf(0), 3);
    EXPECT_EQ(puzzle->SlotOf(1), 2);
}

TEST_F(GearsTest, ARemovalPutsThePieceOutWhereItNowStandsAndTurnsTheGear) {
    inGear(6, 5); // slot 3 (6 + 5 - 8)
    // Piece 0 stays in the gear at slot 4 as a witness: its count going from 4 to 5 shows that the
    // removal turned the gear.
    inGear(0, 4);
    // Nothing but the position of piece 3 changes, so whether a place outside is taken depends on
    // where the pieces lie, not on their index.
    pieces[3]->transform().setPosition({40, 40, 0}); // its place outside is free
    open(puzzle);
    move(6);
    EXPECT_FALSE(pieces[6]->movedIn);
    EXPECT_TRUE(near(at(6), start(3)));
    EXPECT_FALSE(pieces[6]->gameObject()->isChildOf(gear));
    // The next insert must start from slot 3, where the piece now lies, and no longer from its
    // first slot 6.
    EXPECT_EQ(pieces[6]->endPos.get(), puzzle->allEndPositions[3].get());
    EXPECT_EQ(pieces[6]->numberRotated, 5) << "the removed piece keeps its count";
    EXPECT_EQ(pieces[0]->numberRotated, 5) << "the gear turns on a removal too";
    EXPECT_NEAR(gearAngle(), 45, 1e-3);
    EXPECT_EQ(completed, 0) << "no solve test after a removal";
    // The count goes on from 5 to 6, which again fits the slot: (6 + 6) % 8 = 4.
    move(6);
    EXPECT_TRUE(pieces[6]->movedIn);
    EXPECT_TRUE(near(at(6), end(4))) << "in at slot 3, carried on to 4";
}

TEST_F(GearsTest, ARemovalOntoATakenPlaceIsRefused) {
    // Unlike in the test before, piece 3 is left at its start place and blocks the way out.
    inGear(6, 5); // slot 3, where piece 3 still waits outside
    open(puzzle);
    move(6);
    EXPECT_TRUE(pieces[6]->movedIn);
    EXPECT_NEAR(gearAngle(), 0, 1e-3);
}

TEST_F(GearsTest, ThePuzzleFinishesOnlyAtTheEndOfTheInsertOfTheLastPiece) {
    // The solver's copy of the opening position, all pieces outside and piece k at slot k. Its
    // taps are played on the real puzzle, so both must follow the same slot rule.
    std::vector<gears_solve::Piece> board;
    for (int k = 0; k < 8; ++k) board.push_back({false, k});
    const std::vector<size_t> taps = gears_solve::solve(board);
    // Has to stop the test, because taps.back() needs at least one tap.
    ASSERT_FALSE(taps.empty());
    open(puzzle);
    for (size_t t = 0; t + 1 < taps.size(); ++t) move(taps[t]);
    EXPECT_EQ(completed, 0);
    tap(pieces[taps.back()]->gameObject());
    // Halfway through the move the last piece is in but the turn is not over, and the finish has
    // to wait for it.
    frames(10);
    EXPECT_EQ(completed, 0) << "the gear still turns";
    frames(10);
    EXPECT_EQ(completed, 1);
    for (const GearPiece* p : pieces) EXPECT_TRUE(p->movedIn);
}

TEST_F(GearsTest, ABoardWithNoMoveLeftTurnsTheGearOnATap) {
    // pieces 0 to 3 wait outside slots 0 to 3, pieces 4 to 7 stand in the gear at the same slots
    for (size_t k = 4; k < 8; ++k) inGear(k, 4);
    // Slots 0 to 3 are taken inside and outside at once, so inserts and removals block each other.
    open(puzzle);
    ASSERT_FALSE(puzzle->AnyMovePossible());
    engine::LogCapture log;
    move(0);
    EXPECT_FALSE(pieces[0]->movedIn);
    EXPECT_NEAR(gearAngle(), 45, 1e-3) << "the gear turned on by itself";
    // The turn moves the four pieces in the gear on to slots 1 to 4, which frees slot 0 for piece
    // 0 and lets piece 7 come out at slot 4.
    EXPECT_EQ(puzzle->SlotOf(4), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "no move is left"));
    EXPECT_TRUE(puzzle->AnyMovePossible());
    move(0);
    EXPECT_TRUE(pieces[0]->movedIn) << "slot 0 is free now";
}

TEST_F(GearsTest, AMoveCutShortByClosingTheCloseUpEndsWhereItWasGoing) {
    open(puzzle);
    tap(pieces[0]->gameObject());
    // Three frames leave the move unfinished. Closing must then complete both of its parts, the
    // slide and the turn, along with the count.
    frames(3);
    root->setActive(false);
    EXPECT_FALSE(puzzle->moving());
    EXPECT_FALSE(puzzle->isAnimationActive);
    EXPECT_TRUE(pieces[0]->gameObject()->isChildOf(gear));
    EXPECT_NEAR(gearAngle(), 45, 1e-3);
    EXPECT_TRUE(near(at(0), end(1)));
    EXPECT_EQ(pieces[0]->numberRotated, 1);
    open(puzzle);
    move(2);
    EXPECT_TRUE(pieces[2]->movedIn) << "taps are taken after reopening";
}

TEST_F(GearsTest, ASkipFinishesWithThePiecesWhereTheyLie) {
    open(puzzle);
    move(0);
    hub->Skip();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(pieces[0]->movedIn);
    EXPECT_FALSE(pieces[1]->movedIn);
    move(1);
    EXPECT_FALSE(pieces[1]->movedIn) << "no input after the finish";
}

TEST_F(GearsTest, DataTheSlotRuleCannotPlayIsReported) {
    // what serves both as the name of the case and as the text the error must contain. spoil
    // breaks one thing in a sound setup and has to run before open, where the data is checked.
    struct Case { const char* what; void (*spoil)(GearsTest&); } cases[] = {
        {"8 pieces", [](GearsTest& t) { t.puzzle->allPieces.pop_back(); }},
        {"turn with the gear", [](GearsTest& t) { t.puzzle->allEndPositions[2]->setParent(t.gear, true); }},
        {"no collider on the pieces' layers", [](GearsTest& t) { t.pieces[5]->gameObject()->setLayer(0); }},
        {"no gear", [](GearsTest& t) { t.puzzle->bigGear = nullptr; }},
    };
    for (const Case& c : cases) {
        restart();
        c.spoil(*this);
        engine::LogCapture log;
        open(puzzle);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.what)) << c.what;
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock")) << "the report names the object";
    }
    // The untouched setup is the control: it shows that the errors above come from the spoiled
    // data.
    restart();
    engine::LogCapture log;
    open(puzzle);
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << "sound data is not reported";
}

} // namespace
