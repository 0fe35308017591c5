#pragma once
// The player of the placed RobotArmMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/robotarm/RobotArmMinigame.h"
#include <deque>
#include <map>

namespace room_puzzle_test {

class RobotArmPlayer : public PlacedPuzzleTable<RobotArmPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // A segment is tapped on its arm's middle: its pivot lies on the edge of the segment before it.
    void tapSegment(const game::ArmSegment& segment) {
        const engine::GameObject* arm = segment.gameObject()->findChild(segment.gameObject()->name() + "Arm");
        tap(arm ? arm : segment.gameObject());
    }

    // Each segment tapped on until its turn heads for the angle that puts the hand on the target.
    std::string solveArm(engine::GameObject* o) {
        auto& arm = *o->getComponent<game::RobotArmMinigame>();
        const std::vector<float> setting = arm.ReachingSetting();
        if (setting.empty()) return "no setting reaches the target";
        for (size_t k = 0; k < setting.size(); ++k) {
            game::ArmSegment& segment = *arm.allPieces[k];
            const auto heading = [&] {
                const size_t n = segment.rotationAngles.size();
                return segment.rotationAngles[(static_cast<size_t>(segment.currentIndex) + n - 1) % n];
            };
            int guard = 0;
            do {
                tapSegment(segment);
                step(2);
            } while (heading() != setting[k] && ++guard < 60);
            if (heading() != setting[k]) return segment.gameObject()->name() + " never heads for its angle";
        }
        wait(2.5);
        return {};
    }
    // A segment tapped once turns away; the hand is off its target and nothing finishes.
    std::string turnOneSegment(engine::GameObject* o) {
        auto& arm = *o->getComponent<game::RobotArmMinigame>();
        const game::ArmSegment& segment = *arm.allPieces.at(1);
        tapSegment(segment);
        step(2);
        tapSegment(segment);
        wait(2.0);
        const game::ArmTarget& hand = *arm.targetPieces.at(0);
        if (hand.positiveResponse.get() && hand.positiveResponse->activeSelf()) return "the hand shows it is on target";
        return arm.counter == 0 ? "" : "the hand was counted";
    }
};

} // namespace room_puzzle_test
