/*
 * Solves the drawers by simulating taps on copied open flags and then tapping the real ones, and
 * the dice by choosing each face from the sum still left. The wrong moves make one tap and compare
 * the state before and after it. An empty string means success.
 */
#pragma once
// The player of the placed LinkedDrawersMinigame and DiceSumMinigame: the solve and the wrong move
// of each, worked out from its authored data, with the reaction its solving input fires and the
// pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/drawers/DiceSumMinigame.h"
#include "game/puzzles/drawers/LinkedDrawersMinigame.h"
#include <cmath>
#include <utility>
#include <vector>

namespace room_puzzle_test {

class DrawersPlayer : public PlacedPuzzleTable<DrawersPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kDrawerClick[] = "DrawerClickMG";
    static constexpr char kDiceClick[] = "DiceClick";

    // The fewest taps of the puzzle's drawers that close them all (tried over every set).
    static std::vector<size_t> closingTaps(const game::LinkedDrawersMinigame& puzzle) {
        const auto& drawers = puzzle.allDrawers;
        const size_t n = drawers.size();
        std::vector<size_t> best;
        bool found = false;
        // Each bit of taps stands for one drawer. Once each is enough, since a second tap undoes
        // the first, and order does not matter. The count starts at 1, so the empty set is not
        // tried and an empty result means no closing set was found.
        for (unsigned taps = 1; taps < (1u << n); ++taps) {
            std::vector<bool> open;
            for (const auto& d : drawers) open.push_back(d->opened);
            std::vector<size_t> chosen;
            for (size_t k = 0; k < n; ++k) {
                if (!(taps & (1u << k))) continue;
                chosen.push_back(k);
                open[k] = !open[k];
                // The link is followed one way, from the tapped drawer to its otherDrawer. With
                // two open drawers linked to each other, tapping drawer 0 closes both, while
                // tapping both flips each twice and leaves them open.
                for (size_t j = 0; j < n; ++j)
                    if (j != k && drawers[j].get() == drawers[k]->otherDrawer.get()) open[j] = !open[j];
            }
            // Only a strictly smaller set replaces the best, so among equal sizes the lowest mask
            // wins.
            if (std::none_of(open.begin(), open.end(), [](bool b) { return b; }) && (!found || chosen.size() < best.size())) {
                best = chosen;
                found = true;
            }
        }
        return best;
    }
    std::string solveDrawers(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::LinkedDrawersMinigame>();
        const std::vector<size_t> taps = closingTaps(puzzle);
        if (taps.empty()) return "no taps close every drawer";
        for (size_t k : taps) tap(puzzle.allDrawers[k]->gameObject());
        return {};
    }
    std::string tapADrawerThatLeavesOneOpen(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::LinkedDrawersMinigame>();
        // Each path through the body returns, so only the first drawer is tapped; the line after
        // the loop is reached when the list is empty.
        for (const auto& d : puzzle.allDrawers) {
            const bool before = d->opened;
            const game::LinkedDrawer* other = d->otherDrawer.get();
            const bool otherBefore = other && other->opened;
            tap(d->gameObject());
            if (puzzle.solved()) return {}; // judged by the runner
            if (d->opened == before) return d->gameObject()->name() + " did not flip";
            if (other && other->opened == otherBefore) return "its linked drawer did not flip";
            return heardCount("DrawerClickMG") == 1 ? "" : "no DrawerClickMG";
        }
        return "no drawers";
    }

    std::string solveDice(engine::GameObject* o) {
        auto& dice = *o->getComponent<game::DiceSumMinigame>();
        // Each die in turn to the highest face that still lets the others reach the sum.
        int left = dice.targetSum;
        for (size_t k = 0; k < dice.allDices.size() && !dice.solved(); ++k) {
            game::TapDie& die = *dice.allDices[k];
            const int others = static_cast<int>(dice.allDices.size() - k - 1);
            // One point is held back for each die still to come. For a sum of 10 on three
            // six-faced dice the wants are min(6, 8) = 6, then min(6, 3) = 3, then 1.
            const int want = std::min(die.faces(), left - others);
            // The tap count is capped at one full turn, so a face that never comes up cannot loop
            // forever.
            for (int t = 0; t < die.faces() && die.diceValue != want && !dice.solved(); ++t) tap(die.gameObject());
            left -= die.diceValue;
        }
        return dice.sum() == dice.targetSum ? "" : "the dice do not add up";
    }
    std::string tapADieOnce(engine::GameObject* o) {
        auto& dice = *o->getComponent<game::DiceSumMinigame>();
        game::TapDie& die = *dice.allDices.at(0);
        const int before = die.diceValue;
        tap(die.gameObject());
        // Faces run from 1 and wrap, so a six-faced die goes from 6 to 1; face 1 has its picture
        // at index 0.
        const int now = before == die.faces() ? 1 : before + 1;
        if (die.diceValue != now) return "the die did not turn to its next face";
        return die.diceSprites.at(static_cast<size_t>(now - 1))->activeSelf() ? "" : "the next face is not shown";
    }
};

} // namespace room_puzzle_test
