/*
 * Solves the board by settling its places in ascending order with simulated drags, and checks that
 * a piece dropped on nothing returns. Both methods work on the component's own piece list and
 * return an empty string on success or the reason for the failure.
 */
#pragma once
// The player of the placed SwapBoardMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/swap/SwapBoardMinigame.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace room_puzzle_test {

class SwapBoardPlayer : public PlacedPuzzleTable<SwapBoardPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceReleaseLow[] = "pieceRelease";

    std::string solveSwap(engine::GameObject* o) {
        auto& pieces = o->getComponent<game::SwapBoardMinigame>()->allObjects;
        std::set<int> places, fixed;
        for (const auto& h : pieces) places.insert(h->currentID);
        auto allows = [](const game::SwapPiece& p, int id) {
            return std::find(p.finalIDs.begin(), p.finalIDs.end(), id) != p.finalIDs.end();
        };
        for (int place : places) {
            auto holder =
                std::find_if(pieces.begin(), pieces.end(), [&](const auto& h) { return h->currentID == place; });
            if (!allows(**holder, place)) {
                // Only a piece that is not on a settled place may be moved, so finished work stays
                // intact. With pieces on places 0, 1, 2 that allow 2, 1, 0, place 0 pulls in the
                // piece from place 2, which sends the first piece to 2; places 1 and 2 then need
                // no drag.
                auto mover = std::find_if(pieces.begin(), pieces.end(), [&](const auto& h) {
                    return !fixed.count(h->currentID) && h->currentID != place && allows(*h, place);
                });
                if (mover == pieces.end()) return "no piece may stand on place " + std::to_string(place);
                drag(xy((*mover)->gameObject()), xy((*holder)->gameObject()));
                if ((*mover)->currentID != place) return (*mover)->gameObject()->name() + " was not swapped";
            }
            fixed.insert(place);
        }
        return {};
    }
    std::string dropASwapPieceOnNothing(engine::GameObject* o) {
        game::SwapPiece& piece = *o->getComponent<game::SwapBoardMinigame>()->allObjects.at(0);
        const Vec2 start = xy(piece.gameObject());
        const int id = piece.currentID;
        // The drop point lies 3.2 above the board's position; both the position and the id must
        // come out unchanged.
        drag(start, xy(o) + Vec2{0, 3.2f});
        if (!same(xy(piece.gameObject()), start)) return "the piece did not go back";
        return piece.currentID == id ? "" : "the piece changed its place";
    }
};

} // namespace room_puzzle_test
