// The puzzles of rooms J5 to N3 whose designs are their own, played in their
// shipped rooms: each close-up opened from its room object, one wrong move
// refused, the puzzle solved by taps worked out from its authored data, the
// room's task completed, and a skip finishing it. (The rooms' puzzles on the
// base designs are played by RoomPuzzlesTest.)
#include "game/puzzles/ballbox/BallSortSolver.h"
#include "game/puzzles/marbles/MarbleSolver.h"
#include "RoomPuzzleTable.h"

#include "game/puzzles/ballbox/BallBoxMinigame.h"
#include "game/puzzles/ballbox/BallGroup.h"
#include "game/puzzles/ballbox/BallPiece.h"
#include "game/puzzles/dots/MovingDot.h"
#include "game/puzzles/dots/MovingDotsMinigame.h"
#include "game/puzzles/entry/ElementDisplay.h"
#include "game/puzzles/marbles/MarbleRingsMinigame.h"
#include "game/puzzles/entry/ElementField.h"
#include "game/puzzles/entry/ElementLockbox.h"
#include "game/puzzles/entry/ScaleKeypad.h"
#include "game/puzzles/entry/ScaleKeypadButton.h"
#include "game/puzzles/roomN/BookshelfMinigame.h"
#include "game/puzzles/roomN/CogsMinigame.h"
#include "game/puzzles/roomN/DisplayMinigame.h"
#include "game/puzzles/roomN/FoxRunMinigame.h"
#include "game/puzzles/roomN/FoxRunTapArea.h"
#include "game/puzzles/roomN/RedChipsMinigame.h"

#include <algorithm>

using namespace room_puzzle_test;

namespace {

// These are named arrays because the table at the end passes them to fixed<> as template
// arguments, and a string literal cannot be used as a pointer or reference template argument.
constexpr char kNone[] = "", kFieldPressed[] = "field_pressed", kPieceRelease[] = "pieceRelease";

using ball_sort::BallMove;
using ball_sort::Boxes;

// Each puzzle has a pair of methods, one that solves it and one that makes a wrong move. Both
// return an empty string on success and otherwise a message saying what went wrong. The solvers
// read the puzzle's present state where they can, so they also work after a wrong move. The
// lockbox and the dots have to be back at their first entry for that, and their wrong moves check
// it.
class RoomPuzzlesJ5N3Test : public RoomPuzzleTable<RoomPuzzlesJ5N3Test> {
public:
    // Declared without a length; the definition below the class fixes it, so a new row needs no
    // count to be changed.
    static const Design kDesigns[];

    // --- the scale's digit row ---------------------------------------------------------------

    static engine::GameObject* scaleButton(engine::GameObject* o, int digit, bool up) {
        // Up and down buttons of one digit share the ID, so both ID and direction must match. The
        // result is null if the scale has no such button.
        for (auto* b : o->getComponentsInChildren<game::ScaleKeypadButton>())
            if (b->ID == digit && b->up == up) return b->gameObject();
        return nullptr;
    }
    std::string solveScale(engine::GameObject* o) {
        auto& scale = *o->getComponent<game::ScaleKeypad>();
        for (size_t k = 0; k < scale.finalCombination.size(); ++k) {
            // Number of upward taps from the current digit to the wanted one, wrapping at 10. The
            // + 10 keeps the left side of % from going negative: from 9 to 2 gives (2 - 9 + 10) %
            // 10 = 3.
            const int ups = (scale.finalCombination[k] - scale.currentCombination[k] + 10) % 10;
            engine::GameObject* b = scaleButton(o, static_cast<int>(k), ups <= 5);
            if (!b) return "digit " + std::to_string(k) + " has no button";
            // Takes the shorter way round: from 1 to 8 is 7 up, so the down button is tapped 10 -
            // 7 = 3 times. A digit that is already right gets no taps, but its up button must
            // still exist.
            for (int t = 0; t < (ups <= 5 ? ups : 10 - ups); ++t) tap(b);
        }
        return scale.currentCombination == scale.finalCombination ? "" : "the row does not show the combination";
    }
    std::string rollADigitPastItsTarget(engine::GameObject* o) {
        auto& scale = *o->getComponent<game::ScaleKeypad>();
        const int before = scale.currentCombination.at(0);
        engine::GameObject* down = scaleButton(o, 0, false);
        if (!down) return "no down button";
        tap(down);
        // Adding 9 modulo 10 is one step down with wrap: 4 becomes 3, and 0 becomes 9 rather than
        // -1.
        return scale.currentCombination[0] == (before + 9) % 10 ? "" : "the digit did not roll down over 0";
    }

    // --- the element lockbox ------------------------------------------------------------------

    static engine::GameObject* fieldOf(engine::GameObject* o, game::ElementType type) {
        // A field of the right type with no collider on its own object is passed over, and the
        // search goes on to one that has it.
        for (auto* f : o->getComponentsInChildren<game::ElementField>())
            if (f->fieldType == type && f->gameObject()->getComponent<engine::Collider2D>()) return f->gameObject();
        return nullptr;
    }
    std::string solveLockbox(engine::GameObject* o) {
        auto& box = *o->getComponent<game::ElementLockbox>();
        // The symbols go in by the order of solutionBlocks. at() throws if the authored solution
        // holds fewer than three.
        for (size_t k = 0; k < 3; ++k) {
            engine::GameObject* f = fieldOf(o, box.solutionBlocks.at(k));
            if (!f) return "no field for symbol " + std::to_string(k);
            tap(f);
        }
        return {};
    }
    std::string enterAWrongTriple(engine::GameObject* o) {
        auto& box = *o->getComponent<game::ElementLockbox>();
        const game::ElementType first = box.solutionBlocks.at(0);
        // Picks a symbol that surely differs from the solution's first one, so the triple is wrong
        // at its first place whatever the other two are. A solution starting with Fire gets Snow,
        // Fire, Fire; one starting with any other symbol X gets Fire, X, X.
        const game::ElementType other = first == game::ElementType::Fire ? game::ElementType::Snow
                                                                          : game::ElementType::Fire;
        for (game::ElementType t : {other, first, first}) tap(fieldOf(o, t));
        // This has to be read before the wait: input is closed only while the wrong triple is
        // still being shown, and 0.6 s later the entry must be empty again.
        if (!box.inputClosed()) return "a wrong triple did not close input";
        wait(0.6);
        if (box.chosen() != 0) return "the wrong triple was not wiped";
        // Compares the full count, not a difference, so the cue must not have been heard before
        // this move.
        return heardCount("field_pressed_wrong") == 1 ? "" : "no field_pressed_wrong";
    }

    // --- the ball box -------------------------------------------------------------------------

    static Boxes boxesOf(const game::BallBoxMinigame& box) {
        // Snapshot of the box as one list per group, in the order of grupe and pozicije, with -1
        // for an empty position. A group holding ball 2, a gap and ball 1 becomes {2, -1, 1}. The
        // solver's moves index straight back into the same two lists.
        Boxes out;
        for (const auto& g : box.grupe) {
            out.emplace_back();
            for (const auto& p : g->pozicije) {
                const game::BallPiece* ball = p->getComponentInChildren<game::BallPiece>();
                out.back().push_back(ball ? ball->index : -1);
            }
        }
        return out;
    }
    std::string solveBalls(engine::GameObject* o) {
        auto& box = *o->getComponent<game::BallBoxMinigame>();
        std::vector<int> wanted;
        // Must follow the same group order as boxesOf, since the solver pairs the two lists by
        // index.
        for (const auto& g : box.grupe) wanted.push_back(g->indexGrupe);
        // The whole plan is worked out once from the starting layout, so each move relies on all
        // earlier drops having landed. That is why the loop stops at the first ball that stays
        // put.
        const std::vector<BallMove> moves = ball_sort::sortBalls(boxesOf(box), wanted);
        if (moves.empty()) return "no drops sort the balls";
        for (const BallMove& m : moves) {
            engine::GameObject* ball = box.grupe[m.from]->pozicije[m.position]->child(0);
            // The ball is dropped on the group's object, not on a chosen position; the puzzle
            // picks the place within the group.
            drag(xy(ball), xy(box.grupe[m.to]->gameObject()));
            const Boxes now = boxesOf(box);
            // Only the emptied source position is checked here, not where the ball landed.
            if (now[m.from][m.position] != -1) return ball->name() + " did not leave its position";
        }
        return {};
    }
    std::string dropABallOnAFullGroup(engine::GameObject* o) {
        auto& box = *o->getComponent<game::BallBoxMinigame>();
        const game::BallGroup* full = nullptr;
        const game::BallGroup* from = nullptr;
        for (const auto& g : box.grupe) {
            // The first full group becomes the target and the second the source. With groups full,
            // half empty, full, a ball from group 2 is dropped on group 0. The source being full
            // also ensures that its position 0 holds a ball.
            if (g->IsFull() && !full) full = g.get();
            else if (g->IsFull() && !from) from = g.get();
        }
        if (!full || !from) return "the box has no two full groups";
        engine::GameObject* position = from->pozicije.at(0).get();
        engine::GameObject* ball = position->child(0);
        drag(xy(ball), xy(full->gameObject()));
        // A refused ball must keep its parent as well as return to its place on screen; either one
        // alone could hold while the other is wrong.
        if (ball->parent() != position) return "the ball left its position";
        return same(xy(ball), xy(position)) ? "" : "the ball did not go back onto its position";
    }
    // --- the moving dots ---------------------------------------------------------------------

    std::string solveDots(engine::GameObject* o) {
        auto& dots = *o->getComponent<game::MovingDotsMinigame>();
        // One button plays the dots one after another in the order of circles: the first tap of
        // each pair sets the current dot going, the second stops it.
        for (const auto& h : dots.circles) {
            tap(dots.stopButton.get());
            const float mark = h->finishPos->transform().position().y;
            // Steps until the dot is within 0.3 units of its finish height. The limit of 60 * 20 =
            // 1200 steps keeps a dot that never arrives from hanging the test.
            for (int i = 0; i < 60 * 20 && std::abs(h->circle->transform().position().y - mark) > 0.3f; ++i) step();
            tap(dots.stopButton.get());
            if (!h->IsStopped()) return h->gameObject()->name() + " did not stop";
        }
        return {};
    }
    std::string stopEveryDotAtOnce(engine::GameObject* o) {
        auto& dots = *o->getComponent<game::MovingDotsMinigame>();
        // Two taps in a row stop each dot close to its start, far from its mark. The refusal is
        // checked only after the last dot has been played: all of them must be back at their start
        // and the first must be next.
        for (size_t k = 0; k < dots.circles.size(); ++k) {
            tap(dots.stopButton.get());
            tap(dots.stopButton.get());
        }
        for (const auto& h : dots.circles)
            if (!same(xy(h->circle.get()), xy(h->startPos.get()))) return h->gameObject()->name() + " did not go back";
        return dots.currentIndex() == 0 ? "" : "the first dot is not the next to play";
    }

    // --- the marble rings ---------------------------------------------------------------------

    static std::vector<int> marbleTaps(game::MarbleRingsMinigame& rings) {
        // Turns the scene into plain numbers for the solver: ring centres, the marks, and for each
        // mark the marble type there now and the type wanted. marks, start and wanted are filled
        // in the same loop so that they share one index.
        std::vector<marble_solve::Point> centres, marks;
        for (const auto& r : rings.allBlocks) centres.push_back({xy(r->gameObject()).x, xy(r->gameObject()).y});
        std::vector<int> start, wanted;
        for (const auto& m : rings.finishPoints) {
            const Vec2 at = xy(m->gameObject());
            marks.push_back({at.x, at.y});
            wanted.push_back(static_cast<int>(m->marbleType));
            // The marble on a mark is taken to be the closest one, with no limit on distance, so
            // small offsets between marble and mark do not matter.
            const game::MarblePiece* nearest = nullptr;
            for (const auto& b : rings.allBalls)
                if (!nearest || std::hypot(xy(b->gameObject()).x - at.x, xy(b->gameObject()).y - at.y) <
                                    std::hypot(xy(nearest->gameObject()).x - at.x, xy(nearest->gameObject()).y - at.y))
                    nearest = b.get();
            start.push_back(static_cast<int>(nearest->marbleType));
        }
        // The first ring's radius is handed over for all of them, so this holds only for rings of
        // one size.
        return marble_solve::solve(centres, rings.allBlocks.at(0)->radius, rings.tolerance, marks, start, wanted);
    }
    std::string solveMarbles(engine::GameObject* o) {
        auto& rings = *o->getComponent<game::MarbleRingsMinigame>();
        const std::vector<int> taps = marbleTaps(rings);
        if (taps.empty()) return "no taps solve the rings";
        for (int r : taps) {
            tap(rings.allBlocks.at(static_cast<size_t>(r))->gameObject());
            // The solver's taps each build on the finished turn before them, so the ring gets 0.3
            // s to come to rest.
            wait(0.3);
        }
        return {};
    }
    std::string pressARingAndReleaseBesideIt(engine::GameObject* o) {
        auto& rings = *o->getComponent<game::MarbleRingsMinigame>();
        engine::GameObject* ring = rings.allBlocks.at(0)->gameObject();
        const float before = ring->transform().localEulerAngles().z;
        press(xy(ring));
        // The release lands 3.5 units above the puzzle's centre, away from the pressed ring, so
        // the press must not count as a tap.
        release(xy(o) + Vec2{0, 3.5f});
        wait(0.3);
        if (rings.isAnimationActive) return "the back button stays held after a release that turned nothing";
        return std::abs(ring->transform().localEulerAngles().z - before) < 0.01f ? "" : "the ring turned";
    }

    // --- the cogs, the bookshelf and the display ------------------------------------------------

    std::string solveCogs(engine::GameObject* o) {
        auto& cogs = *o->getComponent<game::CogsMinigame>();
        // Taps needed, counted once before the first one. C++ keeps the sign in %, hence the + 4
        // and second % 4: from index 3 to 0, -3 % 4 is -3, plus 4 is 1, so one tap.
        for (const auto& h : cogs.allBlocks)
            for (int t = ((h->solutionIndex - h->currentIndex) % 4 + 4) % 4; t > 0; --t) {
                tap(h->gameObject());
                // A tap during a turn is ignored, as tapACogTwiceWhileItTurns checks, so without
                // this wait the count of taps would fall short.
                wait(0.3);
            }
        return {};
    }
    std::string tapACogTwiceWhileItTurns(engine::GameObject* o) {
        auto& cogs = *o->getComponent<game::CogsMinigame>();
        game::AnimalCog& cog = *cogs.allBlocks.at(0);
        const int before = cog.currentIndex;
        tap(cog.gameObject());
        // Three steps put the second tap in the middle of the turn. The index may then have moved
        // on by one only, wrapping from 3 to 0.
        step(3);
        tap(cog.gameObject());
        wait(0.3);
        return cog.currentIndex == (before + 1) % 4 ? "" : "the tap during the turn turned the cog again";
    }

    // Sorts by swaps: select a book, then click the one standing on its place. With flags 0, 1, 2
    // on places 1, 2, 0, the first swap gives 0, 2, 1 and the second 0, 1, 2. A book already in
    // place is never moved again, because the partner is always one standing on another book's
    // place.
    std::string solveBooks(engine::GameObject* o) {
        auto& shelf = *o->getComponent<game::BookshelfMinigame>();
        for (const auto& h : shelf.allBlocks) {
            if (h->currentPosition == h->flagID) continue;
            for (const auto& other : shelf.allBlocks)
                if (other->currentPosition == h->flagID) {
                    tap(h->gameObject());
                    tap(other->gameObject());
                    wait(0.6);
                    // After the swap, this book itself stands on flagID, so a longer search could
                    // match it and click it twice.
                    break;
                }
            if (h->currentPosition != h->flagID) return h->gameObject()->name() + " is not on its flag's place";
        }
        return {};
    }
    std::string clickTheSelectedBookAgain(engine::GameObject* o) {
        auto& shelf = *o->getComponent<game::BookshelfMinigame>();
        game::ShelfBook& book = *shelf.allBlocks.at(0);
        // The place is kept to show that the second click only clears the selection and does not
        // count as a swap.
        const int place = book.currentPosition;
        tap(book.gameObject());
        tap(book.gameObject());
        wait(0.6);
        if (shelf.selectedBook()) return "the second click left the book selected";
        return book.currentPosition == place ? "" : "the book moved";
    }

    std::string solveDisplay(engine::GameObject* o) {
        // A field has two states, so one tap mends each wrong field and the order does not matter.
        for (const auto& h : o->getComponent<game::DisplayMinigame>()->allBlocks)
            if (h->fieldSeleceted != h->solutionState) tap(h->gameObject());
        return {};
    }
    std::string toggleARightFieldTwice(engine::GameObject* o) {
        // Uses a field that starts right on purpose: toggling a wrong one could complete the
        // pattern on the first tap and end the puzzle.
        for (const auto& h : o->getComponent<game::DisplayMinigame>()->allBlocks)
            if (h->fieldSeleceted == h->solutionState) {
                tap(h->gameObject());
                tap(h->gameObject());
                return h->fieldSeleceted == h->solutionState ? "" : "two toggles did not bring the field back";
            }
        return "no field starts right";
    }

    // --- the red chips --------------------------------------------------------------------------

    void untilStill(const game::RedChipsMinigame& chips) {
        // Gives up after 300 steps, so callers check for themselves where the chip ended up.
        for (int i = 0; i < 60 * 5 && chips.isAnyChipMoving(); ++i) step();
    }
    std::string solveChips(engine::GameObject* o) {
        auto& chips = *o->getComponent<game::RedChipsMinigame>();
        std::vector<game::RedChip*> order;
        for (const auto& h : chips.allChips) order.push_back(h.get());
        // Highest chipdID first: the first chip sent goes to the last field, so chips 0, 1, 2 are
        // tapped as 2, 1, 0. The sort works on a list of pointers and leaves allChips as it was.
        std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->chipdID > b->chipdID; });
        for (game::RedChip* chip : order) { // the track fills from its far end
            tap(chip->gameObject());
            // The next chip may be sent only once this one rests, and isOnField is read after the
            // same wait.
            untilStill(chips);
            if (!chip->isOnField()) return chip->gameObject()->name() + " did not reach the track";
        }
        return {};
    }
    // Chip 0 belongs on the track last, so sending it first puts it in the wrong field at the far
    // end.
    std::string sendAChipToTheWrongFieldAndReset(engine::GameObject* o) {
        auto& chips = *o->getComponent<game::RedChipsMinigame>();
        game::RedChip* first = nullptr;
        for (const auto& h : chips.allChips)
            if (h->chipdID == 0) first = h.get();
        if (!first) return "no chip 0";
        tap(first->gameObject());
        untilStill(chips);
        if (chips.allFields.back()->currentChip.get() != first) return "chip 0 did not go to the far end";
        engine::GameObject* reset = nullptr;
        for (engine::Collider2D* c : o->getComponentsInChildren<engine::Collider2D>())
            if (c->gameObject()->name() == "ButtonReset") reset = c->gameObject();
        if (!reset) return "no reset button";
        tap(reset);
        // Nothing is waited for after the reset, so the chip must be back as soon as the tap is
        // done.
        if (first->isOnField()) return "the reset left chip 0 on the track";
        return same(xy(first->gameObject()), xy(first->startPosition.get())) ? "" : "chip 0 is not back at rest";
    }

    // --- the fox runner -------------------------------------------------------------------------

    // Runs for up to `seconds`, tapping the tap area whenever a shown hedgehog comes within a
    // jump's reach ahead of the fox (`jumps` off: never), until the run finishes or `stop` holds.
    template <class Stop> void run(game::FoxRunMinigame& runner, double seconds, bool jumps, Stop stop) {
        engine::GameObject* tapArea = runner.gameObject()->getComponentInChildren<game::FoxRunTapArea>()->gameObject();
        // stop is asked before each step, so a condition that already holds costs no time. Running
        // out of time, solving and stop all end the loop alike; callers must look at the runner to
        // learn which it was.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !runner.solved() && !stop(); ++i) {
            const float fox = runner.fox->transform().position().x;
            // A hedgehog counts only when shown and between 1.3 and 2.6 units ahead: with the fox
            // at 3, one at 5 triggers a tap, one at 4 or 6 does not. The jumping and restarting
            // checks are asked anew for each hedgehog.
            for (const auto& h : runner.jezevi)
                if (const float dx = h->transform().position().x - fox;
                    jumps && h->activeSelf() && dx > 1.3f && dx < 2.6f && !runner.jumping() && !runner.restarting())
                    tap(tapArea);
            step();
        }
    }
    std::string solveRunner(engine::GameObject* o) {
        auto& runner = *o->getComponent<game::FoxRunMinigame>();
        const long stops = heardCount("foxStop");
        run(runner, 40, true, [] { return false; });
        // The finish itself fires foxStop once, so exactly one more than before means a run with
        // no hit. Taking the difference lets this follow an earlier run that did hit a hedgehog.
        if (heardCount("foxStop") != stops + 1) return "the fox hit a hedgehog on the way";
        if (runner.coinCounter != game::FoxRunMinigame::kCoinsToWin) return "the run did not reach ten coins";
        return runner.points.at(10)->activeSelf() ? "" : "the count does not show ten";
    }
    // (The run starts as the close-up first opens, so it may already have met a hedgehog.)
    std::string runIntoAHedgehog(engine::GameObject* o) {
        auto& runner = *o->getComponent<game::FoxRunMinigame>();
        // Lets a restart already under way finish first, so that the counts taken next belong to
        // one fresh stretch of running.
        run(runner, 2, false, [&] { return !runner.restarting(); });
        const long stops = heardCount("foxStop"), starts = heardCount("foxStart"), coins = heardCount("foxCoinCollected");
        const int counted = runner.coinCounter;
        run(runner, 10, false, [&] { return heardCount("foxStop") > stops; });
        if (!runner.dead()) return "no hedgehog stopped the fox";
        // One hit gives one foxStop, and each coin added gives one cue: if the counter went from 1
        // to 3, two coin cues must have been heard.
        if (heardCount("foxStop") != stops + 1 || heardCount("foxCoinCollected") - coins != runner.coinCounter - counted)
            return "the hit or the coins fired the wrong reactions";
        // The rest follows the restart in order: half a second after the hit the back button is
        // still held, then the fox is alive again with no coins and one new foxStart, and last the
        // restart ends and frees the button.
        run(runner, 0.5, false, [] { return false; });
        if (!runner.isAnimationActive) return "the back button is free during the wipe";
        run(runner, 1.0, false, [&] { return !runner.dead(); });
        if (runner.dead() || runner.coinCounter != 0 || heardCount("foxStart") != starts + 1)
            return "the run did not begin again with no coins";
        run(runner, 0.5, false, [&] { return !runner.restarting(); });
        if (runner.isAnimationActive) return "the back button stays held after the wipe";
        return runner.jezevi.at(0)->activeSelf() ? "the first hedgehog shows before the first layer wraps" : "";
    }

    // Positions are floats that have been moved and put back, so each axis is compared within
    // 0.001 rather than exactly.
    static bool same(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }
};

// Each row ties a component's name to its solver, its wrong move and its sound cue. A pair of
// methods that has no row here is not played by any of the tests.
const RoomPuzzlesJ5N3Test::Design RoomPuzzlesJ5N3Test::kDesigns[] = {
    {"ScaleKeypad", &RoomPuzzlesJ5N3Test::solveScale, &RoomPuzzlesJ5N3Test::rollADigitPastItsTarget, fixed<kNone>},
    {"ElementLockbox", &RoomPuzzlesJ5N3Test::solveLockbox, &RoomPuzzlesJ5N3Test::enterAWrongTriple,
     fixed<kFieldPressed>},
    {"BallBoxMinigame", &RoomPuzzlesJ5N3Test::solveBalls, &RoomPuzzlesJ5N3Test::dropABallOnAFullGroup,
     fixed<kPieceRelease>},
    {"MovingDotsMinigame", &RoomPuzzlesJ5N3Test::solveDots, &RoomPuzzlesJ5N3Test::stopEveryDotAtOnce, fixed<kNone>},
    {"MarbleRingsMinigame", &RoomPuzzlesJ5N3Test::solveMarbles, &RoomPuzzlesJ5N3Test::pressARingAndReleaseBesideIt,
     fixed<kNone>},
    {"CogsMinigame", &RoomPuzzlesJ5N3Test::solveCogs, &RoomPuzzlesJ5N3Test::tapACogTwiceWhileItTurns,
     fixed<kPieceRelease>},
    {"BookshelfMinigame", &RoomPuzzlesJ5N3Test::solveBooks, &RoomPuzzlesJ5N3Test::clickTheSelectedBookAgain,
     fixed<kPieceRelease>},
    {"DisplayMinigame", &RoomPuzzlesJ5N3Test::solveDisplay, &RoomPuzzlesJ5N3Test::toggleARightFieldTwice,
     fixed<kPieceRelease>},
    {"FoxRunMinigame", &RoomPuzzlesJ5N3Test::solveRunner, &RoomPuzzlesJ5N3Test::runIntoAHedgehog,
     fixed<kNone>},
    {"RedChipsMinigame", &RoomPuzzlesJ5N3Test::solveChips, &RoomPuzzlesJ5N3Test::sendAChipToTheWrongFieldAndReset,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         // Only this row names its own pair of pictures, read from the component's normalObj and
         // skipObj; the other rows leave that entry at its default.
         auto* c = o->getComponent<game::RedChipsMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
};

// All three tests walk the same table through the base class, so a new row is covered by each of
// them without further code.
TEST_F(RoomPuzzlesJ5N3Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesJ5N3Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesJ5N3Test, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) { expectEachDesignPlaced(); }

} // namespace
