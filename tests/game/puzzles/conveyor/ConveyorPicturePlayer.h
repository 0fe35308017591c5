#pragma once
// The player of the placed ConveyorPicture: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/conveyor/ConveyorPicture.h"
#include <deque>
#include <map>

namespace room_puzzle_test {

class ConveyorPicturePlayer : public PlacedPuzzleTable<ConveyorPicturePlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    void dropOnEntry(const game::ConveyorPicture& conveyor, const game::ConveyorPiece& piece) {
        const Vec2 entry = xy(conveyor.startPos->gameObject());
        press(xy(piece.gameObject()));
        moveTo(entry);
        release(entry);
        wait(0.7);
    }
    // The piece dropped k-th of n ends on place n - k, the last on the entry.
    std::vector<game::ConveyorPiece*> dropOrder(const game::ConveyorPicture& conveyor, bool right) {
        std::map<int, game::ConveyorPiece*> byPlace;
        for (const auto& h : conveyor.allPieces) byPlace[h->finalId] = h.get();
        std::vector<game::ConveyorPiece*> order;
        for (auto it = byPlace.rbegin(); it != byPlace.rend(); ++it) order.push_back(it->second);
        if (!right) std::reverse(order.begin(), order.end());
        return order;
    }
    std::string solveConveyor(engine::GameObject* o) {
        auto& conveyor = *o->getComponent<game::ConveyorPicture>();
        for (game::ConveyorPiece* piece : dropOrder(conveyor, true)) dropOnEntry(conveyor, *piece);
        return {};
    }
    // The pieces dropped in the opposite order: found only at the last drop, all go home.
    std::string dropInTheWrongOrder(engine::GameObject* o) {
        auto& conveyor = *o->getComponent<game::ConveyorPicture>();
        for (game::ConveyorPiece* piece : dropOrder(conveyor, false)) dropOnEntry(conveyor, *piece);
        if (conveyor.posCounter != 0) return "the conveyor still counts drops";
        for (const auto& h : conveyor.allPieces)
            if (!h->isOnPocetnaPos || (xy(h->gameObject()) - xy(h->pocetnaPos.get())).length() > 1e-3f)
                return h->gameObject()->name() + " did not go home";
        return {};
    }
};

} // namespace room_puzzle_test
