#pragma once
// The player of the placed HoldTargetDial: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/puzzles/dial/HoldTargetDial.h"
#include <cmath>
#include <utility>
#include <vector>

namespace room_puzzle_test {

class HoldTargetDialPlayer : public PlacedPuzzleTable<HoldTargetDialPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPressPiece[] = "pressPiece";

    // The finger on the wheel at radius 1, at `fingerDegrees` about its centre.
    Vec2 onWheel(const game::HoldTargetDial& dial, float fingerDegrees) const {
        const float r = fingerDegrees / 57.29578f;
        const Vec2 c = xy(dial.wheel.get());
        return {c.x + std::cos(r), c.y + std::sin(r)};
    }
    // Turns the held wheel by `degrees` from the finger's angle `finger`; returns the new finger angle.
    float turnHeld(const game::HoldTargetDial& dial, float finger, float degrees) {
        const int steps = std::max(2, static_cast<int>(std::abs(degrees) / 5));
        for (int k = 1; k <= steps; ++k) moveTo(onWheel(dial, finger + degrees * static_cast<float>(k) / static_cast<float>(steps)));
        return finger + degrees;
    }
    void holdStill(const game::HoldTargetDial& dial, float finger, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            hub->Holding(screen(onWheel(dial, finger)));
            step();
        }
    }
    std::string solveWheel(engine::GameObject* o) {
        auto& dial = *o->getComponent<game::HoldTargetDial>();
        float finger = 0;
        press(onWheel(dial, finger));
        for (const game::DialTarget& target : dial.winPositions) {
            const float at = dial.angle();
            const float way = target.counterclockwise ? wrap(target.staticAngle - at) : -wrap(at - target.staticAngle);
            finger = turnHeld(dial, finger, way);
            holdStill(dial, finger, dial.holdTimeToConfirm + 0.2);
            if (!target.finished && !dial.solved()) return "target " + std::to_string(target.staticAngle) + " not confirmed";
        }
        release(onWheel(dial, finger));
        return {};
    }
    std::string reachTheFirstTargetTheWrongWay(engine::GameObject* o) {
        auto& dial = *o->getComponent<game::HoldTargetDial>();
        const game::DialTarget& first = dial.winPositions.at(0);
        const float start = dial.angle();
        const float way = first.counterclockwise ? -wrap(start - first.staticAngle) : wrap(first.staticAngle - start);
        press(onWheel(dial, 0));
        turnHeld(dial, 0, way);
        const bool failedWhileHeld = dial.resetting() && !dial.held();
        release(onWheel(dial, way));
        wait(3);
        if (!failedWhileHeld) return "arriving from the wrong side did not fail at once";
        if (first.finished) return "the target was confirmed";
        return std::abs(shorter(dial.angle(), start)) < 0.01f ? "" : "the wheel did not turn back to its start";
    }
};

} // namespace room_puzzle_test
