#pragma once
// The player of the placed StarMapMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/starmap/StarMapMinigame.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <set>

namespace room_puzzle_test {

class StarMapPlayer : public PlacedPuzzleTable<StarMapPlayer> {
public:
    static const Design kDesigns[];

    std::string solveStarMap(engine::GameObject* o) {
        auto& map = *o->getComponent<game::StarMapMinigame>();
        std::map<int, engine::GameObject*> stars;
        for (const auto& h : map.allStars) stars[h->ID] = h->gameObject();
        for (const Vec2& pair : map.finalConnections) {
            engine::GameObject* a = stars.at(static_cast<int>(pair.x));
            engine::GameObject* b = stars.at(static_cast<int>(pair.y));
            press(xy(a));
            moveTo(xy(b));
            release(xy(b));
        }
        return {};
    }
    // A star pressed and let go draws nothing and is white again.
    std::string pressAStarAlone(engine::GameObject* o) {
        auto& map = *o->getComponent<game::StarMapMinigame>();
        game::MapStar& star = *map.allStars.at(0);
        press(xy(star.gameObject()));
        release(xy(star.gameObject()));
        if (!map.allConnections.empty()) return "a press alone drew a line";
        return star.starSprite->color == engine::Color{1, 1, 1, 1} ? "" : "the star stays orange";
    }
};

} // namespace room_puzzle_test
