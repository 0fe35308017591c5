#pragma once
// The player of the placed VentTilesMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/render/Camera.h"
#include "game/puzzles/tiles/CycleTilesMinigame.h"
#include "game/puzzles/tiles/VentTilesMinigame.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace room_puzzle_test {

class VentTilesPlayer : public PlacedPuzzleTable<VentTilesPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceRelease[] = "pieceRelease";

    std::string solveVent(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::VentTilesMinigame>()->allPieces) {
            game::CycleTile& tile = *h;
            const int n = tile.pictures();
            for (int t = ((tile.finalID - tile.currentID) % n + n) % n; t > 0; --t) tap(tile.gameObject());
            if (!tile.laser.get() || !tile.laser->activeSelf()) return tile.gameObject()->name() + "'s laser is off";
        }
        return {};
    }
    std::string pressOnNothingAndReleaseOnATile(engine::GameObject* o) {
        game::CycleTile& tile = *o->getComponent<game::VentTilesMinigame>()->allPieces.at(0);
        const int before = tile.currentID;
        const Vec2 empty = xy(o) + Vec2{0, 3.2f};
        press(empty);
        moveTo(xy(tile.gameObject()));
        release(xy(tile.gameObject()));
        step(2);
        return tile.currentID == before ? "" : "a release on a tile that was not pressed stepped it";
    }
};

} // namespace room_puzzle_test
