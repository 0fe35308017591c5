#pragma once
// The player of the placed Room_R5_SafeController: its solve and its wrong move, worked out from
// its authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/magnetsafe/Room_R5_SafeController.h"
#include "game/puzzles/magnetsafe/Room_R5_TabletController.h"
#include <functional>

namespace room_puzzle_test {

class MagnetSafePlayer : public PlacedPuzzleTable<MagnetSafePlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";
    using Room_R5_SafeController = game::Room_R5_SafeController;

    Vec2 findPiece(const Room_R5_SafeController& safe, int k) {
        return xy(safe.findPieces[static_cast<size_t>(k)].get());
    }
    void dragMagnet(Room_R5_SafeController& safe, Vec2 to) { drag(xy(safe.magnet->gameObject()), to); }
    std::string solveSafe(engine::GameObject* o) {
        auto& safe = *o->getComponent<Room_R5_SafeController>();
        for (size_t k = 0; k < safe.findPieces.size(); ++k) {
            if (!safe.findPieces[k]->activeSelf()) return "stage " + std::to_string(k) + " shows no find piece";
            dragMagnet(safe, findPiece(safe, static_cast<int>(k)));
            wait(1.2);
            if (!safe.findPiecesLights[k]->activeSelf()) return "stage " + std::to_string(k) + " did not light";
        }
        return {};
    }
    // The magnet left in a corner that no ray through the find piece runs to.
    std::string holdTheMagnetAside(engine::GameObject* o) {
        auto& safe = *o->getComponent<Room_R5_SafeController>();
        const Vec3 c = safe.transform().position();
        dragMagnet(safe, {c.x + safe.xValue, c.y + safe.yValue});
        wait(1.5);
        return safe.currentFindPiece == 0 && !safe.findPiecesLights[0]->activeSelf() ? "" : "a stage lit";
    }
};

} // namespace room_puzzle_test
