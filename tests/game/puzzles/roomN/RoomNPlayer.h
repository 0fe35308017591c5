/*
 * Plays five kinds of puzzle through taps and simulated time, reading each one's data to work out
 * the moves. A solve or a wrong move returns an empty string when all went as expected, and
 * otherwise a sentence that says what went wrong. The waits between taps matter, because several
 * of these puzzles refuse input while something moves. The chip moves share a wait that ends when
 * the track is still, and the fox moves share one stepping loop that can jump for the player.
 */
#pragma once
// The player of the placed CogsMinigame, BookshelfMinigame, DisplayMinigame, FoxRunMinigame and
// RedChipsMinigame: the solve and the wrong move of each, worked out from its authored data, with
// the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/roomN/BookshelfMinigame.h"
#include "game/puzzles/roomN/CogsMinigame.h"
#include "game/puzzles/roomN/DisplayMinigame.h"
#include "game/puzzles/roomN/FoxRunMinigame.h"
#include "game/puzzles/roomN/FoxRunTapArea.h"
#include "game/puzzles/roomN/RedChipsMinigame.h"
#include <algorithm>

namespace room_puzzle_test {

class RoomNPlayer : public PlacedPuzzleTable<RoomNPlayer> {
public:
    static const Design kDesigns[];

    // Named arrays, because a string literal cannot be a template argument and the table passes
    // these to fixed<>.
    static constexpr char kNone[] = "";
    static constexpr char kPieceRelease[] = "pieceRelease";

    std::string solveCogs(engine::GameObject* o) {
        auto& cogs = *o->getComponent<game::CogsMinigame>();
        // The taps needed are the difference in quarters brought into 0 to 3: from 3 to 0, -3 % 4
        // is -3 and adding 4 gives one tap; from 1 to 0 it gives three. The number is worked out
        // once per cog, before currentIndex starts to change.
        for (const auto& h : cogs.allBlocks)
            for (int t = ((h->solutionIndex - h->currentIndex) % 4 + 4) % 4; t > 0; --t) {
                tap(h->gameObject());
                // Outlasts the turn, since a tap during it would be refused and the cog would end
                // a quarter short.
                wait(0.3);
            }
        return {};
    }
    std::string tapACogTwiceWhileItTurns(engine::GameObject* o) {
        auto& cogs = *o->getComponent<game::CogsMinigame>();
        game::AnimalCog& cog = *cogs.allBlocks.at(0);
        const int before = cog.currentIndex;
        tap(cog.gameObject());
        // Leaves the cog in mid-turn, so the next tap is the one that has to be refused.
        step(3);
        tap(cog.gameObject());
        wait(0.3);
        return cog.currentIndex == (before + 1) % 4 ? "" : "the tap during the turn turned the cog again";
    }

    // Exchanges each misplaced book with the one standing on its place, which settles at least one
    // book per exchange and moves none already right. With places {1, 2, 0}, book 0 changes with
    // book 2 to give {0, 2, 1}, then book 1 with book 2 to give {0, 1, 2}.
    std::string solveBooks(engine::GameObject* o) {
        auto& shelf = *o->getComponent<game::BookshelfMinigame>();
        for (const auto& h : shelf.allBlocks) {
            if (h->currentPosition == h->flagID) continue;
            for (const auto& other : shelf.allBlocks)
                if (other->currentPosition == h->flagID) {
                    tap(h->gameObject());
                    tap(other->gameObject());
                    wait(0.6);
                    // The exchange has changed the places, so going on could meet h itself on the
                    // place sought and tap it twice more.
                    break;
                }
            if (h->currentPosition != h->flagID) return h->gameObject()->name() + " is not on its flag's place";
        }
        return {};
    }
    std::string clickTheSelectedBookAgain(engine::GameObject* o) {
        auto& shelf = *o->getComponent<game::BookshelfMinigame>();
        game::ShelfBook& book = *shelf.allBlocks.at(0);
        const int place = book.currentPosition;
        tap(book.gameObject());
        tap(book.gameObject());
        wait(0.6);
        if (shelf.selectedBook()) return "the second click left the book selected";
        return book.currentPosition == place ? "" : "the book moved";
    }

    std::string solveDisplay(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::DisplayMinigame>()->allBlocks)
            if (h->fieldSeleceted != h->solutionState) tap(h->gameObject());
        return {};
    }
    // Needs a field that starts right, so that the first tap spoils it and the second must restore
    // it.
    std::string toggleARightFieldTwice(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::DisplayMinigame>()->allBlocks)
            if (h->fieldSeleceted == h->solutionState) {
                tap(h->gameObject());
                tap(h->gameObject());
                return h->fieldSeleceted == h->solutionState ? "" : "two toggles did not bring the field back";
            }
        return "no field starts right";
    }

    void untilStill(const game::RedChipsMinigame& chips) {
        // Gives up after 300 steps, so a chip that never stops cannot hang the run; callers then
        // check where the chip is.
        for (int i = 0; i < 60 * 5 && chips.isAnyChipMoving(); ++i) step();
    }
    std::string solveChips(engine::GameObject* o) {
        auto& chips = *o->getComponent<game::RedChipsMinigame>();
        std::vector<game::RedChip*> order;
        for (const auto& h : chips.allChips) order.push_back(h.get());
        // Highest number first, since a chip goes to the last free field: with three chips, 2
        // takes field 2, then 1 and 0 follow. The sort works on a copy of the pointers and leaves
        // the puzzle's own list in order.
        std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->chipdID > b->chipdID; });
        for (game::RedChip* chip : order) { // the track fills from its far end
            tap(chip->gameObject());
            untilStill(chips);
            if (!chip->isOnField()) return chip->gameObject()->name() + " did not reach the track";
        }
        return {};
    }
    std::string sendAChipToTheWrongFieldAndReset(engine::GameObject* o) {
        auto& chips = *o->getComponent<game::RedChipsMinigame>();
        game::RedChip* first = nullptr;
        for (const auto& h : chips.allChips)
            if (h->chipdID == 0) first = h.get();
        if (!first) return "no chip 0";
        tap(first->gameObject());
        // The reset is refused while a chip moves, so the chip must have landed before the button
        // is tapped.
        untilStill(chips);
        if (chips.allFields.back()->currentChip.get() != first) return "chip 0 did not go to the far end";
        engine::GameObject* reset = nullptr;
        for (engine::Collider2D* c : o->getComponentsInChildren<engine::Collider2D>())
            if (c->gameObject()->name() == "ButtonReset") reset = c->gameObject();
        if (!reset) return "no reset button";
        tap(reset);
        if (first->isOnField()) return "the reset left chip 0 on the track";
        return same(xy(first->gameObject()), xy(first->startPosition.get())) ? "" : "chip 0 is not back at rest";
    }

    // Runs for up to `seconds`, tapping the tap area whenever a shown hedgehog comes within a
    // jump's reach ahead of the fox (`jumps` off: never), until the run finishes or `stop` holds.
    template <class Stop> void run(game::FoxRunMinigame& runner, double seconds, bool jumps, Stop stop) {
        engine::GameObject* tapArea = runner.gameObject()->getComponentInChildren<game::FoxRunTapArea>()->gameObject();
        // Time is counted at 60 steps a second, so 40 s is at most 2400 steps. Both end conditions
        // are tested before each step, so a `stop` that already holds lets no time pass.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !runner.solved() && !stop(); ++i) {
            const float fox = runner.fox->transform().position().x;
            // A hedgehog 2 units ahead triggers a jump, one at 3 is left for a later step, and one
            // at 1 is too close. The checks on jumping and restarting keep taps out of a jump or a
            // wipe.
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
        // One foxStop belongs to the finish. A hit fires it too, so a second one shows that the
        // fox was stopped on the way, even if it won afterwards.
        if (heardCount("foxStop") != stops + 1) return "the fox hit a hedgehog on the way";
        if (runner.coinCounter != game::FoxRunMinigame::kCoinsToWin) return "the run did not reach ten coins";
        return runner.points.at(10)->activeSelf() ? "" : "the count does not show ten";
    }
    // (The run starts as the close-up first opens, so it may already have met a hedgehog.)
    std::string runIntoAHedgehog(engine::GameObject* o) {
        auto& runner = *o->getComponent<game::FoxRunMinigame>();
        // Lets a wipe already in progress end first, so the counts taken next belong to a fresh
        // stretch of running.
        run(runner, 2, false, [&] { return !runner.restarting(); });
        const long stops = heardCount("foxStop"), starts = heardCount("foxStart"), coins = heardCount("foxCoinCollected");
        const int counted = runner.coinCounter;
        run(runner, 10, false, [&] { return heardCount("foxStop") > stops; });
        if (!runner.dead()) return "no hedgehog stopped the fox";
        // Coins may be gathered before the hit, so the reactions heard must match the rise in the
        // counter, not a fixed number.
        if (heardCount("foxStop") != stops + 1 || heardCount("foxCoinCollected") - coins != runner.coinCounter - counted)
            return "the hit or the coins fired the wrong reactions";
        // Stays inside the wipe to see the back button held; the next two runs then wait for the
        // fox to live again and for the wipe to end.
        run(runner, 0.5, false, [] { return false; });
        if (!runner.isAnimationActive) return "the back button is free during the wipe";
        run(runner, 1.0, false, [&] { return !runner.dead(); });
        if (runner.dead() || runner.coinCounter != 0 || heardCount("foxStart") != starts + 1)
            return "the run did not begin again with no coins";
        run(runner, 0.5, false, [&] { return !runner.restarting(); });
        if (runner.isAnimationActive) return "the back button stays held after the wipe";
        return runner.jezevi.at(0)->activeSelf() ? "the first hedgehog shows before the first layer wraps" : "";
    }
};

} // namespace room_puzzle_test
