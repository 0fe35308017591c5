/*
 * Plays a placed coin rings board through taps and drags. solveCoins expresses the board as a
 * permutation, lets the breadth-first solver find the turns and taps the button that buttonOf
 * gives for each. Both moves return an empty text on success and otherwise say what went wrong.
 */
#pragma once
// The player of the placed CoinRings: its solve and its wrong move, worked out from its authored
// data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/render/Camera.h"
#include "game/puzzles/coinrings/CoinRingsSolver.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace room_puzzle_test {

class CoinRingsPlayer : public PlacedPuzzleTable<CoinRingsPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceRelease[] = "pieceRelease";

    // The order of the flags has to match the solver's ring indices, so ring 2 is downLeft; ring
    // must be below 4.
    static game::CoinRingButton* buttonOf(game::CoinRings& rings, size_t ring) {
        for (const auto& h : rings.buttons)
            if (const bool flags[4] = {h->upLeft, h->upRight, h->downLeft, h->downRight}; flags[ring]) return h.get();
        return nullptr;
    }
    std::string solveCoins(engine::GameObject* o) {
        auto& rings = *o->getComponent<game::CoinRings>();
        std::vector<size_t> on;
        for (const auto& coin : rings.coins) {
            // Coins are matched by identity. One that is not wanted anywhere gets the list's size,
            // a place that does not exist, so the solver finds no turns.
            auto wanted = std::find_if(rings.finalList.begin(), rings.finalList.end(),
                                       [&](const auto& f) { return f.get() == coin.get(); });
            on.push_back(static_cast<size_t>(wanted - rings.finalList.begin()));
        }
        const std::vector<size_t> turns = coin_rings_test::solve(on);
        // The solver also returns no turns for a board that is already right, so the board must
        // start unsolved.
        if (turns.empty()) return "no turns put the coins right";
        for (size_t ring : turns) {
            game::CoinRingButton* button = buttonOf(rings, ring);
            if (!button) return "no button turns ring " + std::to_string(ring);
            tap(button->gameObject());
            // Lets the slide end, since a tap during a turn is refused.
            wait(0.4);
        }
        return {};
    }
    std::string dragOffARingButton(engine::GameObject* o) {
        auto& rings = *o->getComponent<game::CoinRings>();
        const auto before = rings.coins;
        const long released = heardCount(kPieceRelease);
        const Vec2 at = xy(rings.buttons.at(0)->gameObject());
        // Letting go away from the button must turn nothing, yet still fire the release once.
        drag(at, at + Vec2{0, 2.5f});
        wait(0.4);
        if (rings.coins != before) return "a drag turned a ring";
        return heardCount(kPieceRelease) == released + 1 ? "" : "the release did not fire its reaction";
    }
};

} // namespace room_puzzle_test
