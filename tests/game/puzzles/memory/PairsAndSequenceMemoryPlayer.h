/*
 * Plays a repeat-the-sequence puzzle and a turn-two-cards puzzle through taps and simulated time,
 * once correctly and once wrongly. The moves come from the component's lists or from the cards
 * under piecesHolder, so the puzzle must be open, with its cards dealt, when a move starts. The
 * pairs puzzle is played in two ways: by pairing id when there is no signsHolder, or by symbol
 * name in the order of the signs. An empty answer means success, other text tells what failed.
 */
#pragma once
// The player of the placed SequenceMemory and PairsMemory: the solve and the wrong move of each,
// worked out from its authored data, with the reaction its solving input fires and the pictures a
// skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/memory/PairCard.h"
#include "game/puzzles/memory/PairsMemory.h"
#include "game/puzzles/memory/SequenceMemory.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace room_puzzle_test {

class PairsAndSequenceMemoryPlayer : public PlacedPuzzleTable<PairsAndSequenceMemoryPlayer> {
public:
    static const Design kDesigns[];

    // Steps until the playback ends, 600 steps at most so that a stuck puzzle fails instead of
    // hanging; true at once when nothing plays.
    bool waitForPlayback(game::SequenceMemory& puzzle) {
        for (int i = 0; i < 600 && puzzle.isAnimationActive; ++i) step();
        return !puzzle.isAnimationActive;
    }
    std::string solveSequence(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::SequenceMemory>();
        for (const game::MemorySequence& sequence : puzzle.sequences) {
            if (!waitForPlayback(puzzle)) return "the playback never ends";
            // The entries are indices into allButtons, pressed in list order; at() throws on one
            // out of range.
            for (int b : sequence.sequenceList) {
                tap(puzzle.allButtons.at(static_cast<size_t>(b))->gameObject());
                step(2);
            }
        }
        return {};
    }
    std::string pressAWrongButton(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::SequenceMemory>();
        if (!waitForPlayback(puzzle)) return "the playback never ends";
        const int first = puzzle.sequences.at(0).sequenceList.at(0);
        // A button other than the right one: a sequence starting with 0 gets 1, one starting with
        // 3 gets 0. The puzzle needs two buttons for this.
        tap(puzzle.allButtons.at(static_cast<size_t>(first == 0 ? 1 : 0))->gameObject());
        for (int i = 0; i < 120 && !puzzle.isAnimationActive; ++i) step();
        return puzzle.isAnimationActive ? "" : "a wrong press did not play the sequence again";
    }

    std::vector<engine::GameObject*> cardsShowing(game::PairsMemory& puzzle, const std::string& symbol) {
        std::vector<engine::GameObject*> out;
        // A card's symbol is its first child, matched by name; cards without children are skipped.
        for (engine::GameObject* card : puzzle.piecesHolder->children())
            if (card->childCount() && card->child(0)->name() == symbol) out.push_back(card);
        return out;
    }
    // Fixed pairs (no signs): the cards by pairing id.
    static std::map<int, std::vector<engine::GameObject*>> pairsOf(game::PairsMemory& puzzle) {
        std::map<int, std::vector<engine::GameObject*>> out;
        for (engine::GameObject* card : puzzle.piecesHolder->children())
            out[card->getComponent<game::PairCard>()->pairingId].push_back(card);
        return out;
    }
    std::string solvePairs(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::PairsMemory>();
        if (!puzzle.signsHolder.get()) {
            for (const auto& [id, cards] : pairsOf(puzzle)) {
                if (cards.size() != 2) return "pair " + std::to_string(id) + " has no two cards";
                tap(cards[0]);
                // Gives the first card time to finish fading, as a board with lockWhileFading
                // refuses taps meanwhile.
                wait(0.4);
                tap(cards[1]);
                wait(0.6);
            }
            return {};
        }
        // Pairs have to be found in the order of the signs; a right pair taken early is covered
        // again.
        for (engine::GameObject* sign : puzzle.signsHolder->children()) {
            const auto cards = cardsShowing(puzzle, sign->name());
            if (cards.size() != 2) return "sign " + sign->name() + " has no pair of cards";
            tap(cards[0]);
            wait(0.3);
            tap(cards[1]);
            wait(0.6);
        }
        return {};
    }
    std::string turnTwoCardsOfDifferentPairs(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::PairsMemory>();
        if (!puzzle.signsHolder.get()) {
            const auto pairs = pairsOf(puzzle);
            if (pairs.size() < 2) return "fewer than two pairs";
            engine::GameObject* a = pairs.begin()->second.at(0);
            engine::GameObject* b = std::next(pairs.begin())->second.at(0);
            tap(a);
            wait(0.4);
            tap(b);
            // Fade in, pause, then fade out: with a pause of 0.75 s and a hide of 0.3 s this waits
            // 1.35 s.
            wait(0.3 + puzzle.wrongPairSeconds + puzzle.hideSeconds);
            for (engine::GameObject* card : {a, b})
                if (card->getComponent<game::PairCard>()->Shown(puzzle.spriteIsFace)) return card->name() + " stays shown";
            return {};
        }
        const auto a = cardsShowing(puzzle, puzzle.signsHolder->child(0)->name());
        const auto b = cardsShowing(puzzle, puzzle.signsHolder->child(1)->name());
        tap(a.at(0));
        wait(0.3);
        tap(b.at(0));
        wait(0.8);
        for (engine::GameObject* card : {a.at(0), b.at(0)})
            if (card->getComponent<engine::SpriteRenderer>()->color.a < 0.99f) return card->name() + " stays uncovered";
        return {};
    }
};

} // namespace room_puzzle_test
