/*
 * Plays both boards through simulated drags and taps and reports in strings: an empty one means
 * success, otherwise the text says what went wrong. solveRow takes its pieces from wantedOrder and
 * drags each onto the piece that atPlace finds on the target, while solveTaps settles one piece
 * after another and remembers the slots already taken. Both read currentID after a move, so a
 * failed swap ends the solve at once. The methods store nothing in the class; they read the
 * component anew on each call. The waits after input give the pieces time to move before they are
 * checked.
 */
#pragma once
// The player of the placed RowSwapMinigame and TapSwapMinigame: the solve and the wrong move of
// each, worked out from its authored data, with the reaction its solving input fires and the
// pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/swap/RowPiece.h"
#include "game/puzzles/swap/RowSwapMinigame.h"
#include "game/puzzles/swap/SwapBoardMinigame.h"
#include "game/puzzles/swap/SwapClover.h"
#include "game/puzzles/swap/TapSwapMinigame.h"
#include <algorithm>
#include <map>
#include <set>

namespace room_puzzle_test {

class RowAndTapSwapPlayer : public PlacedPuzzleTable<RowAndTapSwapPlayer> {
public:
    static const Design kDesigns[];

    // The same place number can occur once for up and once for not up, so both must match. Returns
    // null when no piece fits, which solveRow reports as an error.
    static game::RowPiece* atPlace(game::RowSwapMinigame& row, int place, bool up) {
        for (const auto& h : row.allPieces)
            if (h->currentID == place && h->up == up) return h.get();
        return nullptr;
    }
    // The pieces in the order that solves the row: by finalID, or, for the
    // value rule, a > b > c = d > e first and the rest after.
    static std::vector<game::RowPiece*> wantedOrder(game::RowSwapMinigame& row) {
        std::vector<game::RowPiece*> pieces;
        for (const auto& h : row.allPieces) pieces.push_back(h.get());
        // List order will do here, since solveRow then takes each place from the piece's own
        // finalID.
        if (!row.valueRule) return pieces;
        std::map<int, std::vector<game::RowPiece*>, std::greater<>> byValue;
        for (game::RowPiece* p : pieces) byValue[p->chipsValue].push_back(p);
        for (auto pair = byValue.begin(); pair != byValue.end(); ++pair) {
            auto greater = byValue.begin();
            // A value can be the equal pair only if two pieces carry it, at least two greater
            // values come before it and a lower one follows. Values 2, 5, 9, 5, 7 give 9, 7, 5, 5,
            // 2; with 9, 9, 5, 5, 2 only one greater value exists, so the result is empty.
            if (pair->second.size() < 2 || std::distance(greater, pair) < 2 || std::next(pair) == byValue.end())
                continue;
            std::vector<game::RowPiece*> order{greater->second[0], std::next(greater)->second[0], pair->second[0],
                                               pair->second[1], std::next(pair)->second[0]};
            for (game::RowPiece* p : pieces)
                if (std::find(order.begin(), order.end(), p) == order.end()) order.push_back(p);
            return order;
        }
        return {};
    }
    std::string solveRow(engine::GameObject* o) {
        auto& row = *o->getComponent<game::RowSwapMinigame>();
        std::vector<game::RowPiece*> order = wantedOrder(row);
        if (order.empty()) return "no order of the chips reads the rule";
        std::map<bool, int> nextPlace;
        for (game::RowPiece* piece : order) {
            if (row.solved()) break; // the chips after the fifth need not move
            // Under the value rule the places are counted 0, 1, 2 and so on, as a new map entry
            // starts at 0; otherwise the piece names its own place.
            const int place = row.valueRule ? nextPlace[false]++ : piece->finalID;
            game::RowPiece* there = atPlace(row, place, piece->up);
            if (!there) return "no piece stands on place " + std::to_string(place);
            if (there != piece) drag(xy(piece->gameObject()), xy(there->gameObject()));
            wait(0.3);
            if (piece->currentID != place) return piece->gameObject()->name() + " did not swap onto its place";
        }
        return {};
    }
    std::string dropAPieceFarAlongItsRow(engine::GameObject* o) {
        auto& row = *o->getComponent<game::RowSwapMinigame>();
        game::RowPiece& piece = *row.allPieces.at(0);
        const Vec2 start = xy(piece.gameObject());
        const int place = piece.currentID;
        // The drop point is measured from the board in x but from the piece in y: 8 to the right
        // of the board's position and 2 above the piece.
        drag(start, {xy(o).x + 8, start.y + 2});
        wait(0.3);
        if (std::abs(xy(piece.gameObject()).x - start.x) > 1e-3f || std::abs(xy(piece.gameObject()).y - start.y) > 1e-3f)
            return "the piece did not slide back";
        if (row.isAnimationActive) return "the back button stays held";
        return piece.currentID == place ? "" : "the piece changed its place";
    }

    static game::TapSwapPiece* onSlot(game::TapSwapMinigame& board, int slot) {
        for (const auto& h : board.allPieces)
            if (h->currentID == slot) return h.get();
        return nullptr;
    }
    void tapSwap(game::TapSwapMinigame& board, game::TapSwapPiece& a, game::TapSwapPiece& b) {
        tap(a.gameObject());
        tap(b.gameObject());
        wait(board.moveSeconds + 0.1);
    }
    std::string solveTaps(engine::GameObject* o) {
        auto& board = *o->getComponent<game::TapSwapMinigame>();
        std::set<int> fixed;
        for (const auto& h : board.allPieces) {
            auto free = std::find_if(h->solutions.begin(), h->solutions.end(), [&](int s) { return !fixed.count(s); });
            if (free == h->solutions.end()) return h->gameObject()->name() + " finds no free slot of its own";
            // A piece already on one of its own slots stays there unless an earlier piece has
            // claimed that slot; otherwise it takes the first unclaimed slot in its solutions.
            const int slot = h->isOnPos() && !fixed.count(h->currentID) ? h->currentID : *free;
            if (h->currentID != slot) tapSwap(board, *h, *onSlot(board, slot));
            if (h->currentID != slot) return h->gameObject()->name() + " was not swapped onto slot " + std::to_string(slot);
            // Later pieces skip this slot, so no later swap can push the settled piece away.
            fixed.insert(slot);
        }
        // The solve test may run checkDelay seconds after the last swap, so the method returns
        // only once that time has passed.
        wait(board.checkDelay + 0.1);
        return {};
    }
    // Expects the first tap to select the piece and the second to clear the selection, with the
    // piece still where it began.
    std::string tapOnePieceTwice(engine::GameObject* o) {
        auto& board = *o->getComponent<game::TapSwapMinigame>();
        game::TapSwapPiece& piece = *board.allPieces.at(0);
        const Vec2 start = xy(piece.gameObject());
        tap(piece.gameObject());
        if (board.selection() != &piece) return "a tap did not select the piece";
        tap(piece.gameObject());
        wait(board.moveSeconds + 0.1);
        if (board.selection()) return "a second tap did not clear the selection";
        return same(xy(piece.gameObject()), start) ? "" : "the piece moved";
    }
};

} // namespace room_puzzle_test
