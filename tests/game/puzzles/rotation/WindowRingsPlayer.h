#pragma once
// The player of the placed WindowRingsMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/rotation/WindowRingsMinigame.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace room_puzzle_test {

class WindowRingsPlayer : public PlacedPuzzleTable<WindowRingsPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    void turnRing(game::WindowRing& ring, float to) {
        engine::GameObject* pivot = ring.pivot.get();
        const float from = localAngleOf(pivot);
        turn(xy(pivot), 0.6f, from, shorter(from, to));
    }
    std::string solveRings(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::WindowRingsMinigame>()->krugovi) {
            turnRing(*h, h->snapAngle);
            const bool together = o->getComponent<game::WindowRingsMinigame>()->uprightTolerance > 0;
            if (!together && !h->onPosition) return h->gameObject()->name() + " is not on position";
        }
        return {};
    }
    std::string releaseARingOutsideItsWindow(engine::GameObject* o) {
        game::WindowRing& ring = *o->getComponent<game::WindowRingsMinigame>()->krugovi.at(0);
        const float off = wrap(ring.snapAngle + ring.window + 20);
        turnRing(ring, off);
        if (ring.onPosition) return "a ring outside its window counts as on position";
        return std::abs(shorter(localAngleOf(ring.pivot.get()), off)) < 1 ? "" : "the ring did not stay where let go";
    }
};

} // namespace room_puzzle_test
