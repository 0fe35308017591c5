/*
 * Plays two kinds of tile board by tapping, then reads the components back to judge the result.
 * The solves and wrong moves take the puzzle's object and return a message when something did not
 * go as expected. Both solves walk allPieces in order and tap each tile until it reports itself
 * right, giving up after eight taps so that unsolvable data ends in a message and not an endless
 * loop.
 */
#pragma once
// The player of the placed TurningTilesMinigame and ColourKeypadMinigame: the solve and the wrong
// move of each, worked out from its authored data, with the reaction its solving input fires and
// the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/tiles/ColourKeypadMinigame.h"
#include "game/puzzles/tiles/TurningTilesMinigame.h"
#include <deque>
#include <map>

namespace room_puzzle_test {

class TurningTilesPlayer : public PlacedPuzzleTable<TurningTilesPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    std::string solveTurningTiles(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::TurningTilesMinigame>()->allPieces) {
            for (int guard = 0; guard < 8 && !h->isOnPos(); ++guard) {
                tap(h->gameObject());
                // Lets the turn end before the next tap, since a press during a turn is not taken.
                wait(0.3);
            }
            if (!h->isOnPos()) return h->gameObject()->name() + " shows no right state";
        }
        return {};
    }
    std::string pressATileTwiceInOneTurn(engine::GameObject* o) {
        game::TurnTile& tile = *o->getComponent<game::TurningTilesMinigame>()->allPieces.at(0);
        const int before = tile.currentID;
        tap(tile.gameObject());
        tap(tile.gameObject());
        wait(0.3);
        // Just one of the two taps may count: with four states, 3 must become 0, while two counted
        // taps would give 1.
        return tile.currentID == (before + 1) % tile.states() ? "" : "the press during the turn was taken";
    }
    static std::string pressReaction(engine::GameObject* o) {
        return o->getComponent<game::TurningTilesMinigame>()->pressReaction;
    }

    std::string solveKeypad(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::ColourKeypadMinigame>()->allPieces) {
            for (int guard = 0; guard < 8 && !h->isIDGood(); ++guard) tap(h->gameObject());
            if (!h->isIDGood()) return h->gameObject()->name() + " never shows its colour";
        }
        return {};
    }
    std::string pressBesideTheKeys(engine::GameObject* o) {
        auto& keypad = *o->getComponent<game::ColourKeypadMinigame>();
        std::vector<int> before;
        for (const auto& h : keypad.allPieces) before.push_back(h->currentID);
        // Aims 1.5 units under the puzzle's position; the indexes copied above show whether a key
        // was hit after all.
        tap(xy(o) + Vec2{0, -1.5f});
        for (size_t k = 0; k < before.size(); ++k)
            if (keypad.allPieces[k]->currentID != before[k]) return "a key changed colour";
        return {};
    }
};

} // namespace room_puzzle_test
