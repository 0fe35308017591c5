#pragma once
// The player of the placed TargetAngleDial: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/dial/TargetAngleDial.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace room_puzzle_test {

class TargetAngleDialPlayer : public PlacedPuzzleTable<TargetAngleDialPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kReleasePiece[] = "releasePiece";

    // Turns the dial by the grab at its handle's angle.
    void turnDial(game::TargetAngleDial& dial, float degrees) {
        engine::GameObject* valve = dial.valve.get();
        turn(xy(valve), 1.0f, localAngleOf(valve), degrees);
        wait(0.2);
    }
    std::string solveDial(engine::GameObject* o) {
        auto& dial = *o->getComponent<game::TargetAngleDial>();
        for (const game::DialTarget& target : dial.winPositions) {
            const float at = localAngleOf(dial.valve.get());
            const float way = target.counterclockwise ? wrap(target.staticAngle - at) : -wrap(at - target.staticAngle);
            turnDial(dial, way);
            if (std::abs(shorter(localAngleOf(dial.valve.get()), target.staticAngle)) > 0.01f)
                return "the dial did not snap onto " + std::to_string(target.staticAngle);
        }
        return {};
    }
    std::string turnTheDialTheWrongWay(engine::GameObject* o) {
        auto& dial = *o->getComponent<game::TargetAngleDial>();
        const game::DialTarget& first = dial.winPositions.at(0);
        const float at = localAngleOf(dial.valve.get());
        turnDial(dial, first.counterclockwise ? -30.0f : 30.0f);
        if (first.finished) return "a turn the wrong way reached the target";
        return std::abs(shorter(localAngleOf(dial.valve.get()), at)) > 20 ? "" : "the dial did not stay where let go";
    }

    // A drag round the wheel's centre by `degrees` (positive: counterclockwise).
    void turnWheel(game::TargetAngleDial& dial, float degrees) {
        engine::GameObject* wheel = dial.valve.get();
        turn(xy(wheel), 1.0f, wrap(wheel->transform().localEulerAngles().z), degrees);
        wait(0.2);
    }
};

} // namespace room_puzzle_test
