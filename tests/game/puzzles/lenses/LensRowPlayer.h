#pragma once
// The player of the placed LensRowMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/lenses/LensRowMinigame.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace room_puzzle_test {

class LensRowPlayer : public PlacedPuzzleTable<LensRowPlayer> {
public:
    static const Design kDesigns[];

    std::string solveLenses(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::LensRowMinigame>()->allLens) {
            for (int t = ((h->finalID - h->currentID) % game::Lens::kStates + game::Lens::kStates) %
                         game::Lens::kStates;
                 t > 0; --t) {
                tap(h->gameObject());
                wait(0.4);
            }
            if (!h->isOnPlace()) return h->gameObject()->name() + " is not on its target";
        }
        return {};
    }
    // A press on a lens while another turns is ignored.
    std::string pressALensWhileAnotherTurns(engine::GameObject* o) {
        auto& row = *o->getComponent<game::LensRowMinigame>();
        game::Lens& a = *row.allLens.at(0);
        game::Lens& b = *row.allLens.at(1);
        const int before = b.currentID;
        tap(a.gameObject());
        tap(b.gameObject());
        wait(0.4);
        for (int k = 1; k < game::Lens::kStates; ++k) { // a back to where it was
            tap(a.gameObject());
            wait(0.4);
        }
        return b.currentID == before ? "" : "a press during a turn stepped another lens";
    }
};

} // namespace room_puzzle_test
