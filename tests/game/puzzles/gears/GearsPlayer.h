#pragma once
// The player of the placed GearsMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/gears/GearsMinigame.h"
#include "game/puzzles/gears/GearsSolver.h"

namespace room_puzzle_test {

class GearsPlayer : public PlacedPuzzleTable<GearsPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    std::string solveGears(engine::GameObject* o) {
        auto& gears = *o->getComponent<game::GearsMinigame>();
        std::vector<gears_solve::Piece> board;
        for (size_t k = 0; k < gears.allPieces.size(); ++k) {
            const game::GearPiece& p = *gears.allPieces[k];
            board.push_back({p.movedIn, p.movedIn ? gears.SlotOf(static_cast<int>(k))
                                                  : indexIn(gears.allEndPositions, p.endPos.get())});
        }
        const std::vector<size_t> taps = gears_solve::solve(board);
        if (taps.empty()) return "no taps put every piece in";
        for (size_t k : taps) {
            tap(gears.allPieces[k]->gameObject());
            wait(0.35);
        }
        return {};
    }
    std::string insertIntoATakenSlot(engine::GameObject* o) {
        auto& gears = *o->getComponent<game::GearsMinigame>();
        tap(gears.allPieces[0]->gameObject());
        wait(0.35); // piece 0 is carried on to slot 1, the slot of piece 1
        const float angle = gears.bigGear->transform().localEulerAngles().z;
        tap(gears.allPieces[1]->gameObject());
        wait(0.35);
        if (gears.allPieces[1]->movedIn) return "piece 1 went into a taken slot";
        return std::abs(gears.bigGear->transform().localEulerAngles().z - angle) < 1e-3f ? "" : "the gear turned";
    }
};

} // namespace room_puzzle_test
