/*
 * Solves and deliberately fails three pair-matching puzzles by tapping their objects and letting
 * simulated time pass. Every solve and wrong move takes the puzzle's object, reads the pairs from
 * the component found on it and answers with an empty string when all went well, or with a
 * sentence naming what went wrong. The waits between taps are part of the moves, because the
 * boards refuse presses while a flip, a judging or a pause runs.
 */
#pragma once
// The player of the placed FlipPairsMemory, CoveredCardsMemory and MarkerPairsMemory: the solve and
// the wrong move of each, worked out from its authored data, with the reaction its solving input
// fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/memory/CoveredCardsMemory.h"
#include "game/puzzles/memory/FlipPairsMemory.h"
#include "game/puzzles/memory/MarkerPairsMemory.h"
#include <deque>
#include <map>

namespace room_puzzle_test {

class CardMemoryPlayer : public PlacedPuzzleTable<CardMemoryPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // The items of each pair id, in the order given.
    template <class Item, class Id> static std::map<int, std::vector<Item*>> pairsOf(const std::vector<engine::Handle<Item>>& all, Id id) {
        std::map<int, std::vector<Item*>> pairs;
        for (const auto& h : all) pairs[id(*h)].push_back(h.get());
        return pairs;
    }

    std::string solveKeys(engine::GameObject* o) {
        auto& keys = *o->getComponent<game::FlipPairsMemory>();
        for (auto& [id, pair] : pairsOf(keys.allKeys, [](const game::FlipKey& k) { return k.ID; })) {
            if (id == keys.oddID) continue;
            if (pair.size() != 2) return "pair " + std::to_string(id) + " is no pair";
            tap(pair[0]->gameObject());
            // Long enough for the flip to end, since a press during one is refused and the second
            // key would stay down.
            wait(0.6);
            tap(pair[1]->gameObject());
            wait(0.6);
            if (!pair[0]->done || !pair[1]->done) return "pair " + std::to_string(id) + " was not taken";
        }
        return {};
    }
    std::string turnTheOddKeyWithAnother(engine::GameObject* o) {
        auto& keys = *o->getComponent<game::FlipPairsMemory>();
        game::FlipKey *odd = nullptr, *other = nullptr;
        // The conditional picks which pointer to write, and the last match wins: ids 0, 0, 7 with
        // odd id 7 leave other on the second key and odd on the third.
        for (const auto& h : keys.allKeys) (h->ID == keys.oddID ? odd : other) = h.get();
        if (!odd || !other) return "no odd key or no other key";
        tap(other->gameObject());
        wait(0.6);
        tap(odd->gameObject());
        wait(0.6);
        tap(keys.allKeys.front()->gameObject()); // refused during the flip back
        wait(0.6);
        for (const game::FlipKey* k : {odd, other})
            if (k->done || std::abs(k->transform().localEulerAngles().y) > 0.01f) return k->gameObject()->name() + " stays up";
        return keys.firstSelected() == nullptr ? "" : "a key is still chosen";
    }

    std::string solveLaptop(engine::GameObject* o) {
        auto& laptop = *o->getComponent<game::CoveredCardsMemory>();
        for (auto& [id, pair] : pairsOf(laptop.allCards, [](const game::CoverCard& c) { return c.ID; })) {
            tap(pair.at(0)->gameObject());
            tap(pair.at(1)->gameObject());
            // The pair is judged matchCheckDelay after its second card; the extra 0.2 s puts the
            // next pair's first tap past that moment.
            wait(laptop.matchCheckDelay + 0.2);
            if (!pair[0]->isMatched) return "pair " + std::to_string(id) + " was not matched";
        }
        return {};
    }
    std::string openTwoCardsThatDiffer(engine::GameObject* o) {
        auto& laptop = *o->getComponent<game::CoveredCardsMemory>();
        game::CoverCard* first = laptop.allCards.at(0).get();
        game::CoverCard* other = nullptr;
        for (const auto& h : laptop.allCards)
            if (h->ID != first->ID) other = h.get();
        tap(first->gameObject());
        tap(other->gameObject());
        // Half a second has to fall inside matchCheckDelay, otherwise the judging would be over
        // before it is looked at. The later wait of a full delay then ends 0.5 s past it.
        wait(0.5);
        if (!laptop.checkingMatch()) return "the pair is not being judged";
        wait(laptop.matchCheckDelay);
        const auto covered = [&](const game::CoverCard& c) { return laptop.allCovers.at(static_cast<size_t>(c.coverIndex))->activeSelf(); };
        return covered(*first) && covered(*other) && laptop.matchesFound() == 0 ? "" : "the wrong pair stays open";
    }

    std::string solveMarkers(engine::GameObject* o) {
        auto& markers = *o->getComponent<game::MarkerPairsMemory>();
        for (const auto& h : markers.allPieces) {
            // Read afresh for each marker, so the second of a pair found a moment ago is passed
            // over: with pairs 0-1 and 2-3 the taps go 0, 1, 2, 3. Tapping a found marker would
            // open it again.
            if (h->completed) continue;
            game::PairMarker* partner = nullptr;
            for (const auto& m : markers.allPieces)
                if (m->Id == h->pairId) partner = m.get();
            if (!partner) return h->gameObject()->name() + " has no partner";
            tap(h->gameObject());
            wait(0.6);
            tap(partner->gameObject());
            wait(0.6);
        }
        return {};
    }
    std::string pairAfterAPairWithAStranger(engine::GameObject* o) {
        auto& markers = *o->getComponent<game::MarkerPairsMemory>();
        game::PairMarker* a = markers.allPieces.at(0).get();
        game::PairMarker *partner = nullptr, *stranger = nullptr;
        for (const auto& m : markers.allPieces) {
            // The stranger is the first marker outside the opening pair, so the board needs at
            // least two pairs.
            if (m->Id == a->pairId) partner = m.get();
            else if (m.get() != a && !stranger) stranger = m.get();
        }
        tap(a->gameObject());
        wait(0.6);
        tap(partner->gameObject());
        wait(0.6);
        tap(stranger->gameObject());
        wait(0.6);
        tap(a->gameObject()); // the open marker again: a wrong pair
        // Asked right after the tap, while the pause still runs; the 1.2 s below outlast both the
        // pause and the way home.
        if (!markers.delay()) return "the wrong pair was not taken";
        wait(1.2);
        for (const auto& m : markers.allPieces)
            if (m->completed) return m->gameObject()->name() + " keeps its pair";
        return markers.delay() || markers.isAnimationActive ? "the board stays paused" : "";
    }
};

} // namespace room_puzzle_test
