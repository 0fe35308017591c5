// The polyomino board, the pattern lock, the stacked blocks and the letter
// entry of rooms P3 to Q3, played in their shipped rooms: each close-up
// opened from its room object, one wrong move refused, the puzzle solved by
// input worked out from its authored data, the room's task completed, and a
// skip finishing it; then the rules each design keeps on the placed data.
#include "RoomPuzzleTable.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/letters/LetterDisplaysMinigame.h"
#include "game/puzzles/lines/PatternLock.h"
#include "game/puzzles/polyomino/PolyominoBoard.h"
#include "game/puzzles/stacks/StackedBlocksMinigame.h"

#include <optional>

using namespace room_puzzle_test;

namespace {

// Plays four puzzle designs by simulated presses, drags and taps, and compares the live components
// with what their own data calls for. The kDesigns table ties each component name to a solver and
// a wrong move, and three short tests hand that table to the shared base. Solvers ask the open
// puzzle for its solution or authored answer, and give back a text naming the step that failed.
// The rules fixture derives from the same class to reuse the input helpers, opens one placed
// puzzle per test, and checks state directly, in some tests after changing the component's data in
// place.
constexpr char kNone[] = "";
// A named array rather than a literal, because `fixed` takes it as a template argument and C++
// does not accept a string literal there.
constexpr char kPhoneClick[] = "PhoneClick";

// The class hands itself to its base as a template argument, so that the Design rows can hold
// pointers to the member functions written here.
class RoomPuzzlesFamilies4Test : public RoomPuzzleTable<RoomPuzzlesFamilies4Test> {
public:
    static const Design kDesigns[];

    // --- the polyomino board ------------------------------------------------------------------

    // Drags `piece` by `move` (world), gripped at its first cell.
    void dragPiece(game::PolyominoPiece& piece, Vec2 move) {
        // Read once, before the press, because the cell travels with the drag. With the grip at
        // (1, 0) and a move of (2, 0) the release is at (3, 0); reading the cell again after the
        // move would give (5, 0).
        const Vec2 grip = xy(piece.points.at(0).get());
        press(grip);
        moveTo(grip + move);
        release(grip + move);
    }
    // Replays the cover the board works out: pairs of an index into Pieces() and an offset in
    // world units. The offsets count from where the pieces stood when Solution() was called, so it
    // is asked for before the first drag.
    std::string solveBoard(engine::GameObject* o) {
        auto& board = *o->getComponent<game::PolyominoBoard>();
        const auto cover = board.Solution();
        if (!cover) return "no cover found for the authored pieces";
        const auto pieces = board.Pieces();
        for (const auto& [k, move] : *cover) {
            dragPiece(*pieces.at(k), {move.x, move.y});
            // Placed means one occupied slot for each cell point: a piece of four cells must
            // report four slots. Checking after every drag names the piece that was refused, which
            // the closing AllCovered() could not do.
            if (pieces[k]->OccupiedSlots().size() != pieces[k]->points.size())
                return pieces[k]->gameObject()->name() + " was not placed";
        }
        return board.AllCovered() ? "" : "slots stay free";
    }
    // A piece dropped with a cell beyond the board's edge goes back to its start.
    std::string dropAPieceHalfOffTheBoard(engine::GameObject* o) {
        auto& board = *o->getComponent<game::PolyominoBoard>();
        game::PolyominoPiece& piece = *board.Pieces().at(0);
        const auto cover = board.Solution();
        if (!cover) return "no cover";
        const Vec3 start = piece.transform().position();
        // The cover is not assumed to follow the order of the pieces, so the entry for piece 0 is
        // looked up by its index. If that entry is (3, 2), the drop below goes by (2, 2).
        Vec2 move{};
        for (const auto& [k, m] : *cover)
            if (k == 0) move = {m.x, m.y};
        dragPiece(piece, move + Vec2{-1.0f, 0}); // its home, one cell to the left: over the edge
        const Vec3 now = piece.transform().position();
        if (std::abs(now.x - start.x) > 1e-4f || std::abs(now.y - start.y) > 1e-4f) return "the piece did not go back";
        // Every slot is looked at, so a placement of only those cells that did lie on the board is
        // caught as well.
        for (const auto& h : board.positions)
            if (h->IsOccupied()) return "a slot was taken";
        return {};
    }
    // A move that puts every cell of `piece` on a slot centre, one of them a slot of `other`.
    static std::optional<Vec2> moveOnto(const game::PolyominoBoard& board, const game::PolyominoPiece& piece,
                                        const game::PolyominoPiece& other) {
        // Finds a slot by its position, within 0.001 on each axis, and gives null where the board
        // has none.
        const auto slotAt = [&](Vec2 at) -> const game::PolyominoSlot* {
            for (const auto& h : board.positions)
                if (const Vec2 c = xy(h->gameObject()); std::abs(c.x - at.x) < 1e-3f && std::abs(c.y - at.y) < 1e-3f)
                    return h.get();
            return nullptr;
        };
        // Each slot in turn is tried as the landing place of the first cell, and the same move is
        // then applied to the others. For cells at (0, 0) and (1, 0) and a slot at (3, 2) the move
        // is (3, 2), so the second cell needs a slot at (4, 2).
        for (const auto& h : board.positions) {
            const Vec2 move = xy(h->gameObject()) - xy(piece.points.at(0).get());
            bool fits = true, touches = false;
            for (const auto& cell : piece.points) {
                const game::PolyominoSlot* slot = slotAt(xy(cell.get()) + move);
                fits = fits && slot;
                // Taken slots still count as fitting. `other` must already be placed when this
                // runs, since otherwise no slot names it and no move qualifies.
                touches = touches || (slot && slot->occupiedBy.get() == &other);
            }
            if (fits && touches) return move;
        }
        return std::nullopt;
    }
    static Pictures boardPictures(engine::GameObject* o) {
        auto& board = *o->getComponent<game::PolyominoBoard>();
        return {board.normalObj.get(), board.skipObj.get()};
    }

    // --- the pattern lock ---------------------------------------------------------------------

    Vec2 dotAt(const game::PatternLock& lock, int id) {
        // Dots are matched by dotId and not by their place in allPoints, because the patterns list
        // ids. An unknown id records a failure but still returns a point, so the caller goes on
        // drawing.
        for (const auto& h : lock.allPoints)
            if (h->dotId == id) return xy(h->gameObject());
        ADD_FAILURE() << "no dot " << id;
        return {};
    }
    // Presses on the first dot, holds over each further one and lets go on the last.
    void draw(const game::PatternLock& lock, const std::vector<int>& ids) {
        // `ids` must hold at least one dot, since front() and back() need an element. {3, 4, 5}
        // becomes a press on 3, moves to 4 and 5, and a release on 5.
        press(dotAt(lock, ids.front()));
        for (size_t k = 1; k < ids.size(); ++k) moveTo(dotAt(lock, ids[k]));
        release(dotAt(lock, ids.back()));
    }
    std::string solvePattern(engine::GameObject* o) {
        auto& lock = *o->getComponent<game::PatternLock>();
        // Taken by reference, so that `done`, read after the drawing, is the value the lock has
        // just written; a copy would still hold the old one.
        for (const game::PatternCombination& c : lock.allCombinations) {
            draw(lock, c.finalCombination);
            if (!c.done || !c.turnOnObj->activeSelf()) return "a pattern drawn was not taken";
        }
        return {};
    }
    // Two dots no pattern starts with: no pattern is done, no picture shown.
    std::string drawAChainOfNoPattern(engine::GameObject* o) {
        auto& lock = *o->getComponent<game::PatternLock>();
        // The ids are fixed here, so this relies on the room having no pattern {3, 4, 5}, nor {5,
        // 4, 3}, because a pattern drawn backwards counts too.
        draw(lock, {3, 4, 5});
        for (const game::PatternCombination& c : lock.allCombinations)
            if (c.done || c.turnOnObj->activeSelf()) return "a pattern was taken";
        return lock.lineCount() == 0 ? "" : "lines stay after the release";
    }

    // --- the stacked blocks -------------------------------------------------------------------

    void tapStack(const game::StackedBlocksMinigame& board, size_t k) {
        // The tap goes to the stack's own object and not to a block, so an empty stack can be
        // chosen as a goal in the same way.
        tap(xy(board.stacks.at(k)->gameObject()));
    }
    std::string solveStacks(engine::GameObject* o) {
        auto& board = *o->getComponent<game::StackedBlocksMinigame>();
        const auto moves = board.Solution();
        // An empty list is refused like a missing one, since with no move to make nothing would be
        // played.
        if (!moves || moves->empty()) return "no moves found for the authored stacks";
        for (const auto& [from, to] : *moves) {
            tapStack(board, from);
            tapStack(board, to);
            // The block has to land before the next pair of taps. A tap during a move is ignored,
            // so without the wait the next choice would be lost and the remaining moves would no
            // longer fit the stacks.
            wait(0.6);
        }
        return {};
    }
    // A tap while a block is in the air changes nothing: the block lands where it was sent.
    std::string tapDuringAMove(engine::GameObject* o) {
        auto& board = *o->getComponent<game::StackedBlocksMinigame>();
        // Remembered before the taps, because stack 0 has another top block, or none, once this
        // one has left.
        game::StackBlock* top = board.stacks.at(0)->getFirstBlock();
        tapStack(board, 0);
        tapStack(board, 2);
        if (!board.moving()) return "the move did not start";
        // Stack 1 is neither the source nor the goal of the running move, so a tap wrongly
        // accepted would show up as a selection after the landing.
        tapStack(board, 1);
        wait(0.6);
        if (board.stacks[2]->getFirstBlock() != top) return "the block did not land on the stack it was sent to";
        return board.selected() == nullptr ? "" : "the tap during the move selected a stack";
    }

    // --- the letter entry ---------------------------------------------------------------------

    static game::LetterKey* key(const game::LetterDisplaysMinigame& entry, bool enter, int id = -1) {
        // With `enter` set the id plays no part and the first enter key is returned; otherwise the
        // key must be a letter key with that ID. Null means that the entry has no such key.
        for (const auto& h : entry.allButtons)
            if (h->enterButton == enter && (enter || h->ID == id)) return h.get();
        return nullptr;
    }
    std::string solveLetters(engine::GameObject* o) {
        auto& entry = *o->getComponent<game::LetterDisplaysMinigame>();
        game::LetterKey* answer = key(entry, false, entry.answerID);
        if (!answer) return "no key writes the answer";
        // The answer is one letter repeated, so the same key is tapped once for each display: five
        // displays take five taps, then enter.
        for (size_t k = 0; k < entry.displays.size(); ++k) tap(answer->gameObject());
        tap(key(entry, true)->gameObject());
        return {};
    }
    // A wrong word turns red, then the displays clear and only the first shows.
    std::string enterAWrongWord(engine::GameObject* o) {
        auto& entry = *o->getComponent<game::LetterDisplaysMinigame>();
        // ID 1 if the answer is 0, and ID 0 for any other answer, so the letter is wrong whatever
        // the room asks for. The entry needs a letter key with that ID.
        game::LetterKey* other = key(entry, false, entry.answerID == 0 ? 1 : 0);
        for (size_t k = 0; k < entry.displays.size(); ++k) tap(other->gameObject());
        tap(key(entry, true)->gameObject());
        // Read straight after enter, because the refusal ends by itself: the flag must be set here
        // and cleared again after the wait below.
        if (!entry.blockWaitReset) return "the wrong word was not refused";
        // A key's ID is also the index of its letter among the pictures of a display.
        const auto* letter = entry.displays[0]->allLetters.at(static_cast<size_t>(other->ID))->getComponent<engine::SpriteRenderer>();
        if (letter->color.g > 0.01f) return "the letters did not turn to the bad colour";
        wait(0.6);
        // A currentID of -1 marks a display without a letter. After the reset display 0 alone is
        // active, ready for the next word.
        for (size_t k = 0; k < entry.displays.size(); ++k) {
            const game::LetterDisplay& d = *entry.displays[k];
            if (d.currentID != -1) return "a display kept its letter";
            if (d.gameObject()->activeSelf() != (k == 0)) return "display " + std::to_string(k) + " shows wrongly";
        }
        return entry.blockWaitReset ? "input stays refused" : "";
    }
};

// Each row holds the component's name, its solver, its wrong move and a `fixed` entry; only the
// polyomino board adds a function for its pictures. The three tests below name no design
// themselves, so a design gets into them through its row. openPlaced() looks puzzles up by these
// same names.
const RoomPuzzlesFamilies4Test::Design RoomPuzzlesFamilies4Test::kDesigns[] = {
    {"PolyominoBoard", &RoomPuzzlesFamilies4Test::solveBoard, &RoomPuzzlesFamilies4Test::dropAPieceHalfOffTheBoard,
     fixed<kNone>, &RoomPuzzlesFamilies4Test::boardPictures},
    {"PatternLock", &RoomPuzzlesFamilies4Test::solvePattern, &RoomPuzzlesFamilies4Test::drawAChainOfNoPattern,
     fixed<kPhoneClick>},
    {"StackedBlocksMinigame", &RoomPuzzlesFamilies4Test::solveStacks, &RoomPuzzlesFamilies4Test::tapDuringAMove,
     fixed<kNone>},
    {"LetterDisplaysMinigame", &RoomPuzzlesFamilies4Test::solveLetters, &RoomPuzzlesFamilies4Test::enterAWrongWord,
     fixed<kNone>},
};

TEST_F(RoomPuzzlesFamilies4Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesFamilies4Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesFamilies4Test, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) { expectEachDesignPlaced(); }

// The rules of each design, on its placed data.
class RoomPuzzleRulesFamilies4Test : public RoomPuzzlesFamilies4Test {
protected:
    // Takes the first placement with the given name, so a design placed in several rooms is
    // checked in one of them. A null result comes with a recorded failure, and each caller stops
    // on it before touching the component.
    engine::GameObject* openPlaced(const std::string& design) {
        for (const Placed& p : minigames())
            if (p.design == design) {
                restart();
                return open(p);
            }
        ADD_FAILURE() << design << " is placed in no room";
        return nullptr;
    }
};

TEST_F(RoomPuzzleRulesFamilies4Test, APolyominoPieceTakesFreeSlotsOnlyAndGoesBackToItsStartOtherwise) {
    engine::GameObject* o = openPlaced("PolyominoBoard");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::PolyominoBoard>();
    const auto cover = board.Solution();
    ASSERT_TRUE(cover && cover->size() >= 2);
    const auto pieces = board.Pieces();
    // Both pieces come from the cover and not simply from the front of Pieces(), so each is known
    // to have a home on the board. The first member of an entry is the index into Pieces().
    const auto [first, firstMove] = cover->at(0);
    const size_t second = cover->at(1).first;
    game::PolyominoPiece& a = *pieces[first];
    game::PolyominoPiece& b = *pieces[second];
    const Vec2 aStart = xy(a.gameObject());

    // a drop a little off the cell centres still snaps each cell to its slot
    dragPiece(a, Vec2{firstMove.x, firstMove.y} + Vec2{0.1f, -0.1f});
    // An assertion that ends the test, because the collision tried further down needs this piece
    // to hold its slots.
    ASSERT_EQ(a.OccupiedSlots().size(), a.points.size()) << "the near drop was not placed";
    const Vec2 placedAt = xy(a.gameObject());
    // The cells take their slots, but the piece is not pulled onto the centres: from a start at x
    // = 1 and a move of 2 it is expected at 3.1, not at 3.
    EXPECT_NEAR(placedAt.x, aStart.x + firstMove.x + 0.1f, 1e-3f) << "a placed piece stays where it was dropped";

    // the second piece dropped with its cells on slots, one of them the first one's, goes back; the first stays
    const auto over = moveOnto(board, b, a);
    ASSERT_TRUE(over) << "no drop of the second piece reaches the first one's slots";
    dragPiece(b, *over);
    EXPECT_TRUE(b.OccupiedSlots().empty()) << "the piece took slots of another";
    EXPECT_EQ(a.OccupiedSlots().size(), a.points.size());
    // The link runs both ways, from piece to slots and from slot to piece, so both ends must have
    // survived the refused drop.
    for (const auto& h : a.OccupiedSlots()) EXPECT_EQ(h->occupiedBy.get(), &a);

    // the placed piece moved off the board frees its slots and goes back to its start
    const Vec2 grip = xy(a.points[0].get());
    press(grip);
    moveTo(grip + Vec2{0, 4});
    // Slots are given up at the release and not during the drag, which is why they are counted
    // while the pointer is already four units away.
    EXPECT_EQ(a.OccupiedSlots().size(), a.points.size()) << "the cover changed before the release";
    release(grip + Vec2{0, 4});
    EXPECT_NEAR(xy(a.gameObject()).x, aStart.x, 1e-4f);
    EXPECT_NEAR(xy(a.gameObject()).y, aStart.y, 1e-4f);
    for (const auto& h : board.positions) EXPECT_FALSE(h->IsOccupied()) << h->gameObject()->name();

    // a press on the board or beside it takes no piece
    press(xy(board.positions[0]->gameObject()));
    // Checked while the press is still held, because the release would let go of a wrongly taken
    // piece and hide it.
    EXPECT_EQ(board.held(), nullptr);
    release(xy(board.positions[0]->gameObject()));
}

TEST_F(RoomPuzzleRulesFamilies4Test, APolyominoPieceHeldAsTheCloseUpShutsIsDropped) {
    engine::GameObject* o = openPlaced("PolyominoBoard");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::PolyominoBoard>();
    game::PolyominoPiece& piece = *board.Pieces().at(0);
    const Vec2 start = xy(piece.gameObject());
    press(xy(piece.points[0].get()));
    // No release follows, so the closing itself has to end the drag. The small move matters: a
    // piece that never left its start would pass the last check without being sent back.
    moveTo(xy(piece.points[0].get()) + Vec2{0.7f, 0.3f});
    ASSERT_EQ(board.held(), &piece);
    o->setActive(false);
    step();
    EXPECT_EQ(board.held(), nullptr);
    EXPECT_NEAR(xy(piece.gameObject()).x, start.x, 1e-4f) << "the piece was left in the air";
}

TEST_F(RoomPuzzleRulesFamilies4Test, ABoardItsPiecesCannotCoverIsReported) {
    engine::GameObject* o = openPlaced("PolyominoBoard");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::PolyominoBoard>();
    // The authored data must give no report first; only then can the reports below be put down to
    // the changes made here.
    EXPECT_EQ(board.Unsolvable(), "");
    // one cell of a piece half a cell out of line: it never lies on the grid
    engine::GameObject* cell = board.Pieces().at(0)->points.back().get();
    cell->transform().setPosition(cell->transform().position() + Vec3{0.5f, 0, 0});
    EXPECT_NE(board.Unsolvable(), "");
    board.Pieces().at(1)->points.clear();
    // The misplaced cell is still in place at this point, so the check also shows that missing
    // cell points are named even though no cover could be found either.
    EXPECT_NE(board.Unsolvable().find("no cell points"), std::string::npos) << board.Unsolvable();
}

TEST_F(RoomPuzzleRulesFamilies4Test, APatternCountsBackwardsAndJoinsOnlyDotsInReach) {
    engine::GameObject* o = openPlaced("PatternLock");
    ASSERT_TRUE(o);
    auto& lock = *o->getComponent<game::PatternLock>();
    // Lines are added as children of the lock's object, so they are counted against the number it
    // has before the drawing.
    const size_t children = o->childCount();
    // A reference, so `done` is read live after each drawing, while `backwards` is a separate copy
    // that leaves the authored list alone.
    const game::PatternCombination& first = lock.allCombinations.at(0);
    std::vector<int> backwards(first.finalCombination.rbegin(), first.finalCombination.rend());

    // two cells apart on the grid (3 units): too far from the last joined dot
    press(dotAt(lock, 0));
    // There is one line for each joined dot: one after the press, and two once dot 1 is joined,
    // which is the `children + 2` below.
    EXPECT_EQ(lock.lineCount(), 1u);
    moveTo(dotAt(lock, 2));
    EXPECT_EQ(lock.chain(), std::vector<int>{0}) << "a dot out of reach was joined";
    moveTo(dotAt(lock, 1));
    moveTo(dotAt(lock, 0));
    moveTo(dotAt(lock, 1));
    // The pointer visits 0, 2, 1, 0 and 1. Dot 2 is refused, dot 1 joins, and the two repeats add
    // nothing, which leaves {0, 1}.
    EXPECT_EQ(lock.chain(), (std::vector<int>{0, 1})) << "a dot joined twice, or the near one not joined";
    EXPECT_EQ(o->childCount(), children + 2);
    release(dotAt(lock, 1));
    EXPECT_EQ(o->childCount(), children) << "the release removed more than its lines";
    // Two sounds for two joined dots: the refused visit and the repeated ones are silent.
    EXPECT_EQ(heardCount("PhoneClick"), 2);

    draw(lock, backwards);
    EXPECT_TRUE(first.done && first.turnOnObj->activeSelf()) << "the pattern drawn backwards was not taken";
    // One pattern taken is not the whole lock, which stays unsolved while another pattern is open.
    EXPECT_FALSE(lock.solved());

    // a done pattern matches again; its picture, switched off, comes back
    first.turnOnObj->setActive(false);
    draw(lock, first.finalCombination);
    EXPECT_TRUE(first.turnOnObj->activeSelf());
}

TEST_F(RoomPuzzleRulesFamilies4Test, APatternLockShutMidDrawingForgetsTheChainAndItsFinishTurnsTheDotsOff) {
    engine::GameObject* o = openPlaced("PatternLock");
    ASSERT_TRUE(o);
    auto& lock = *o->getComponent<game::PatternLock>();
    const size_t children = o->childCount();
    const std::vector<int>& first = lock.allCombinations.at(0).finalCombination;
    press(dotAt(lock, first[0]));
    // Two dots are joined and the pointer stays down, so the close-up shuts with a chain and its
    // lines still present.
    moveTo(dotAt(lock, first[1]));
    ASSERT_EQ(lock.chain().size(), 2u);
    o->setActive(false);
    step();
    o->setActive(true);
    step();
    EXPECT_TRUE(lock.chain().empty()) << "the chain of the shut drawing stays";
    EXPECT_EQ(o->childCount(), children) << "its lines stay";
    // This release belongs to the press made before the closing. It must not finish a pattern out
    // of dots joined back then.
    release(dotAt(lock, first[1]));
    EXPECT_FALSE(lock.allCombinations[0].done);

    // Drawing every pattern now also shows that the lock takes input again after the interrupted
    // drawing.
    for (const game::PatternCombination& c : lock.allCombinations) draw(lock, c.finalCombination);
    EXPECT_TRUE(lock.solved());
    for (const auto& h : lock.allPoints)
        EXPECT_FALSE(h->gameObject()->getComponent<engine::Collider2D>()->enabled()) << "a dot still takes presses";
}

TEST_F(RoomPuzzleRulesFamilies4Test, APatternOutOfReachOrOfNoDotIsReported) {
    engine::GameObject* o = openPlaced("PatternLock");
    ASSERT_TRUE(o);
    auto& lock = *o->getComponent<game::PatternLock>();
    EXPECT_EQ(lock.Unsolvable(), "");
    // A copy, because the cases below overwrite the pattern in place and it is put back at the
    // end.
    const std::vector<int> authored = lock.allCombinations[0].finalCombination;
    // Each row pairs a pattern with a fragment its report must contain. The rows replace the same
    // pattern one after another, so each report concerns a single change.
    const struct {
        std::vector<int> pattern;
        const char* why;
    } cases[] = {{{0, 2}, "farther than"}, {{0, 99}, "does not exist"}, {{0, 1, 0}, "twice"}, {{}, "empty"}};
    for (const auto& c : cases) {
        lock.allCombinations[0].finalCombination = c.pattern;
        EXPECT_NE(lock.Unsolvable().find(c.why), std::string::npos) << lock.Unsolvable();
    }
    lock.allCombinations[0].finalCombination = authored;
}

TEST_F(RoomPuzzleRulesFamilies4Test, AStackTapTwiceClearsItsChoiceAndAFullStackRefusesABlock) {
    engine::GameObject* o = openPlaced("StackedBlocksMinigame");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::StackedBlocksMinigame>();
    const auto colour = [](const game::StackBlock* b) { return b->gameObject()->getComponent<engine::SpriteRenderer>()->color; };

    tapStack(board, 0);
    ASSERT_EQ(board.selected(), board.stacks[0].get());
    EXPECT_EQ(colour(board.stacks[0]->getFirstBlock()).r, board.selectColor.r);
    tapStack(board, 0);
    EXPECT_EQ(board.selected(), nullptr);
    EXPECT_EQ(colour(board.stacks[0]->getFirstBlock()).r, 1.0f) << "the tint stays";

    // an empty stack: a block lands at the floor's height
    while (board.stacks[2]->hasABlock()) {
        // Each pass sends one block from stack 2 to stack 1. Stack 1 needs room for all of them,
        // because the loop ends only when stack 2 is empty.
        tapStack(board, 2);
        tapStack(board, 1);
        wait(0.6);
    }
    game::StackBlock* moved = board.stacks[0]->getFirstBlock();
    tapStack(board, 0);
    tapStack(board, 2);
    EXPECT_TRUE(board.moving());
    wait(0.6);
    // The height comes from emptyPos, which serves as the floor, and the x position from the stack
    // itself.
    EXPECT_NEAR(xy(moved->gameObject()).y, board.emptyPos->transform().position().y, 1e-4f);
    EXPECT_NEAR(xy(moved->gameObject()).x, xy(board.stacks[2]->gameObject()).x, 1e-4f);
    // onto a block: one step above it
    game::StackBlock* next = board.stacks[0]->getFirstBlock();
    // Stack 0 must have started with at least two blocks, one for the floor and one to go on top
    // of it.
    ASSERT_TRUE(next);
    tapStack(board, 0);
    tapStack(board, 2);
    wait(0.6);
    EXPECT_NEAR(xy(next->gameObject()).y, xy(moved->gameObject()).y + game::StackedBlocksMinigame::kStepHeight, 1e-3f);

    // fill stack 1 to four blocks; a block sent there is refused and the choice stays
    const auto source = [&]() -> size_t { return board.stacks[0]->hasABlock() ? 0 : 2; };
    // source() is asked again on every pass: it names stack 0 while that has a block, and stack 2
    // afterwards. The loop stops when stack 1 is full or both sources are empty, and the two
    // assertions after it tell these cases apart.
    while (board.stacks[1]->hasRoomForBlock() && board.stacks[source()]->hasABlock()) {
        tapStack(board, source());
        tapStack(board, 1);
        wait(0.6);
    }
    ASSERT_FALSE(board.stacks[1]->hasRoomForBlock());
    ASSERT_TRUE(board.stacks[source()]->hasABlock()) << "the room's stacks have no block beyond a full stack";
    // Kept in a variable so that the last check compares with the very stack that was tapped.
    const size_t from = source();
    tapStack(board, from);
    tapStack(board, 1);
    EXPECT_FALSE(board.moving()) << "a full stack took a block";
    EXPECT_EQ(board.selected(), board.stacks[from].get()) << "the choice was lost";
}

TEST_F(RoomPuzzleRulesFamilies4Test, AStackMoveCutShortByClosingTheCloseUpLandsTheBlock) {
    engine::GameObject* o = openPlaced("StackedBlocksMinigame");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::StackedBlocksMinigame>();
    game::StackBlock* block = board.stacks[0]->getFirstBlock();
    // Asked for before the move. Once the block has landed, the drop point of stack 2 would lie
    // one step higher.
    const Vec3 landing = board.DropPoint(*board.stacks[2]);
    tapStack(board, 0);
    tapStack(board, 2);
    // Enough steps for the move to be under way but not finished; the assertion after it makes
    // sure of that.
    step(3);
    ASSERT_TRUE(board.moving());
    EXPECT_TRUE(board.isAnimationActive) << "the back button is not held during the move";
    o->setActive(false);
    step();
    o->setActive(true);
    step();
    EXPECT_FALSE(board.moving());
    EXPECT_FALSE(board.isAnimationActive) << "the back button stays blocked";
    EXPECT_EQ(board.stacks[2]->getFirstBlock(), block);
    EXPECT_NEAR(xy(block->gameObject()).y, landing.y, 1e-4f);
    tapStack(board, 2);
    EXPECT_EQ(board.selected(), board.stacks[2].get()) << "input stays refused after reopening";
}

TEST_F(RoomPuzzleRulesFamilies4Test, StacksThatCannotReachTheTargetsAreReported) {
    engine::GameObject* o = openPlaced("StackedBlocksMinigame");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::StackedBlocksMinigame>();
    EXPECT_EQ(board.Unsolvable(), "");
    // a block listed in two stacks
    board.stacks[1]->myPieces.push_back(board.stacks[0]->myPieces.front());
    EXPECT_NE(board.Unsolvable().find("two stacks"), std::string::npos) << board.Unsolvable();
    // The duplicate is taken out before the next change, so that the report about two stacks
    // cannot stand in for the one about moves.
    board.stacks[1]->myPieces.pop_back();
    // a target for a symbol no block has
    board.finalPoints.push_back(board.finalPoints.back());
    EXPECT_NE(board.Unsolvable().find("no moves"), std::string::npos) << board.Unsolvable();
}

TEST_F(RoomPuzzleRulesFamilies4Test, LetterEntryKeepsItsRulesOnEnterAndTheFifthLetter) {
    engine::GameObject* o = openPlaced("LetterDisplaysMinigame");
    ASSERT_TRUE(o);
    auto& entry = *o->getComponent<game::LetterDisplaysMinigame>();
    game::LetterKey* answer = key(entry, false, entry.answerID);
    game::LetterKey* other = key(entry, false, entry.answerID == 0 ? 1 : 0);
    game::LetterKey* enter = key(entry, true);
    ASSERT_TRUE(answer && other && enter);
    const size_t last = entry.displays.size() - 1;

    // enter with nothing typed does nothing
    tap(enter->gameObject());
    EXPECT_FALSE(entry.blockWaitReset);

    // the pressed look shows between press and release
    press(xy(answer->gameObject()));
    EXPECT_TRUE(answer->pressedState->activeSelf());
    release(xy(answer->gameObject()));
    EXPECT_FALSE(answer->pressedState->activeSelf());
    // The press and release above have already typed the first letter, so the loop starts at 1 and
    // stops short of the last display. With five displays it taps three times and leaves display 4
    // empty.
    for (size_t k = 1; k < last; ++k) tap(answer->gameObject());
    tap(other->gameObject()); // the last display
    EXPECT_EQ(entry.displays[last]->currentID, other->ID);
    tap(answer->gameObject()); // one past the last: it overwrites it
    EXPECT_EQ(entry.displays[last]->currentID, entry.answerID);
    // The index stays on the last display when the word is full; it does not run past the end of
    // the list.
    EXPECT_EQ(entry.currentLetterIndex, static_cast<int>(last));
    for (const auto& h : entry.displays) EXPECT_TRUE(h->gameObject()->activeSelf());
    // The word is right only because the extra tap replaced the wrong letter in the last display,
    // so solving it confirms the overwrite too.
    tap(enter->gameObject());
    EXPECT_TRUE(entry.solved());
}

TEST_F(RoomPuzzleRulesFamilies4Test, LetterEntryRefusesInputWhileAWrongWordShowsAndASkipThenStaysGood) {
    engine::GameObject* o = openPlaced("LetterDisplaysMinigame");
    ASSERT_TRUE(o);
    auto& entry = *o->getComponent<game::LetterDisplaysMinigame>();
    game::LetterKey* answer = key(entry, false, entry.answerID);
    game::LetterKey* enter = key(entry, true);
    // too few letters: tested, and wrong
    tap(answer->gameObject());
    tap(enter->gameObject());
    ASSERT_TRUE(entry.blockWaitReset);
    press(xy(answer->gameObject()));
    EXPECT_FALSE(answer->pressedState->activeSelf()) << "a press during the wrong word showed the key";
    release(xy(answer->gameObject()));
    // Display 1 is where a second letter would have gone, since the single tap filled display 0.
    EXPECT_EQ(entry.displays[1]->currentID, -1);
    // a skip before the reset: finished, and the letters keep the good colour
    game::MinigameController::instance->Skip();
    // Longer than the 0.6 after which enterAWrongWord() finds the reset done, so a reset still
    // pending would have changed the letters by the time they are checked.
    wait(0.8);
    EXPECT_TRUE(entry.solved());
    const auto* letter = entry.displays[0]->allLetters.at(static_cast<size_t>(entry.answerID))->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(letter->color.r, entry.goodColor.r);
    EXPECT_EQ(letter->color.g, entry.goodColor.g);
}

TEST_F(RoomPuzzleRulesFamilies4Test, LetterEntryWithoutTheAnswersLetterIsReported) {
    engine::GameObject* o = openPlaced("LetterDisplaysMinigame");
    ASSERT_TRUE(o);
    auto& entry = *o->getComponent<game::LetterDisplaysMinigame>();
    EXPECT_EQ(entry.Unsolvable(), "");
    // The room must have no letter 40 for this to hold, and the report has to name that number.
    entry.answerID = 40;
    EXPECT_NE(entry.Unsolvable().find("has no letter 40"), std::string::npos) << entry.Unsolvable();
}

} // namespace
