#pragma once
// The player of the placed OrderedPresses: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/ordered/OrderedPresses.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace room_puzzle_test {

class OrderedPressesPlayer : public PlacedPuzzleTable<OrderedPressesPlayer> {
public:
    static const Design kDesigns[];

    std::string pressKeys(game::OrderedPresses& puzzle, const std::vector<int>& values) {
        for (int v : values) {
            auto key = std::find_if(puzzle.buttons.begin(), puzzle.buttons.end(),
                                    [&](const auto& k) { return k->BtnIndex == v; });
            if (key == puzzle.buttons.end()) return "no key has value " + std::to_string(v);
            tap((*key)->gameObject());
        }
        return {};
    }
    std::string solveOrdered(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::OrderedPresses>();
        return pressKeys(puzzle, puzzle.wanted);
    }
    std::string pressAWrongKeyFirst(engine::GameObject* o) {
        auto& puzzle = *o->getComponent<game::OrderedPresses>();
        if (std::string why = pressKeys(puzzle, {puzzle.wanted.at(1)}); !why.empty()) return why;
        const auto& keys = puzzle.buttons;
        const bool down = std::any_of(keys.begin(), keys.end(), [](const auto& k) { return k->pressed->activeSelf(); });
        return down ? "a key stays down after a wrong first press" : "";
    }
};

} // namespace room_puzzle_test
