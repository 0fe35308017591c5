#pragma once
// The player of the placed DifferencesMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/differences/DifferencesMinigame.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace room_puzzle_test {

class DifferencesPlayer : public PlacedPuzzleTable<DifferencesPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceReleaseLow[] = "pieceRelease";

    std::string solveDifferences(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::DifferencesMinigame>();
        std::set<int> tapped;
        for (const auto& h : puzzle.pozicije)
            if (!puzzle.solved() && tapped.insert(h->pairingId).second) tap(h->gameObject());
        return puzzle.counter == puzzle.toFind ? "" : "the differences were not all found";
    }
    std::string dragOverASpot(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::DifferencesMinigame>();
        engine::GameObject* spot = puzzle.pozicije.at(0)->gameObject();
        drag(xy(spot), xy(spot) + Vec2{0.6f, 0});
        return puzzle.counter == 0 ? "" : "a drag counted a difference";
    }
};

} // namespace room_puzzle_test
