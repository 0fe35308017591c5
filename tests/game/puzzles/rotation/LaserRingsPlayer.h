/*
 * Plays the laser rings with finger turns: the solve brings each laser without limitAngles to its
 * snapAngle, and the wrong move tries to turn one that has limitAngles. Both return an empty
 * string on success and otherwise a message telling what failed.
 */
#pragma once
// The player of the placed LaserRingsMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/rotation/LaserRingsMinigame.h"
#include "game/puzzles/rotation/WindowRingsMinigame.h"
#include <cmath>
#include <utility>
#include <vector>

namespace room_puzzle_test {

class LaserRingsPlayer : public PlacedPuzzleTable<LaserRingsPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // The finger grabs at the pivot's own angle plus 90 and sweeps the signed shorter way, so
    // going from 350 to 10 is a turn of +20, not -340.
    void turnTo(engine::GameObject* pivot, float to) {
        const float from = angleOf(pivot);
        turn(xy(pivot), 0.6f, from + 90, shorter(from, to));
    }
    std::string solveLasers(engine::GameObject* o) {
        auto& lasers = *o->getComponent<game::LaserRingsMinigame>();
        for (const auto& laser : lasers.allLasers)
            if (!laser->limitAngles) turnTo(laser->pivot.get(), laser->snapAngle);
        // The lights are read after all the turns, and the lasers with limitAngles are tested too:
        // one dark beam fails the solve.
        for (const auto& laser : lasers.allLasers)
            if (!laser->LightOn()) return laser->gameObject()->name() + " is not lit";
        return {};
    }
    std::string turnTheFixedLaser(engine::GameObject* o) {
        auto& lasers = *o->getComponent<game::LaserRingsMinigame>();
        for (const auto& laser : lasers.allLasers) {
            if (!laser->limitAngles) continue;
            const float before = angleOf(laser->gameObject());
            turn(xy(laser->gameObject()), 0.6f, before + 90, 60);
            // The difference is taken round the circle, so 359.995 against 0 counts as 0.005. The
            // loop returns here or below, so only the first fixed laser is tried.
            if (std::abs(shorter(angleOf(laser->gameObject()), before)) > 0.01f) return "the fixed laser turned";
            return laser->LightOn() ? "" : "the fixed laser's light went out";
        }
        return "no laser is fixed";
    }
};

} // namespace room_puzzle_test
