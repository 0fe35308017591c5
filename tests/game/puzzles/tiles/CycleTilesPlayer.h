#pragma once
// The player of the placed CycleTilesMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/tiles/CycleTilesMinigame.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace room_puzzle_test {

class CycleTilesPlayer : public PlacedPuzzleTable<CycleTilesPlayer> {
public:
    static const Design kDesigns[];

    std::string solveTiles(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::CycleTilesMinigame>()->allPieces) {
            game::CycleTile& tile = *h;
            const int n = static_cast<int>(tile.piecesSprites.size());
            const int taps = ((tile.finalID - tile.currentID) % n + n) % n;
            for (int t = 0; t < taps; ++t) tap(tile.gameObject());
            if (tile.currentID != tile.finalID) return tile.gameObject()->name() + " does not show its target";
        }
        return {};
    }
    std::string dragOffATile(engine::GameObject* o) {
        game::CycleTile& tile = *o->getComponent<game::CycleTilesMinigame>()->allPieces.at(0);
        const int before = tile.currentID;
        if (o->getComponent<game::CycleTilesMinigame>()->stepAtPress) { // a press steps: tap beside the tiles
            tap(xy(o) + Vec2{0, 3.5f});
            return tile.currentID == before ? "" : "a tap beside the tiles cycled one";
        }
        drag(xy(tile.gameObject()), xy(tile.gameObject()) + Vec2{0, 2.5f});
        return tile.currentID == before ? "" : "a drag cycled the tile";
    }
};

} // namespace room_puzzle_test
