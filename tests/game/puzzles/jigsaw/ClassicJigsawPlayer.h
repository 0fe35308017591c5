#pragma once
// The player of the placed PuzzleClassicController: every turned piece tapped
// upright, then each open joint closed by dragging its second piece onto the
// first one's connector; its wrong move drags a piece a little way, near no
// joint.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/room/mechanics/PuzzleClassicController.h"

#include <cstdlib>

namespace room_puzzle_test {

class ClassicJigsawPlayer : public PlacedPuzzleTable<ClassicJigsawPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kReleasePiece[] = "releasePiece";

    std::string solveJigsaw(engine::GameObject* o) {
        auto* jigsaw = o->getComponent<game::PuzzleClassicController>();
        if (const int angle = jigsaw->rotateOnClickAngle; angle != 0)
            for (const auto& piece : jigsaw->AllPieces()) {
                for (int k = 0; k < 360 / std::abs(angle) && piece->currentRotationStep != 0; ++k) {
                    tap(piece->gameObject());
                    wait(0.3);
                }
                if (piece->currentRotationStep != 0) return piece->gameObject()->name() + " did not turn upright";
            }
        for (const auto& joint : jigsaw->allConnections) {
            if (jigsaw->Finished() || joint.connected) continue;
            drag(xy(joint.part2.get()), xy(joint.connector.get()));
            wait(0.5);
            if (!joint.connected) return joint.part2->name() + " did not join " + joint.part1->name();
        }
        return jigsaw->Finished() ? "" : "every joint closed, but the jigsaw did not finish";
    }

    std::string dragAPieceNearNoJoint(engine::GameObject* o) {
        auto* jigsaw = o->getComponent<game::PuzzleClassicController>();
        engine::GameObject* piece = jigsaw->AllPieces().at(0)->gameObject();
        const Vec2 start = xy(piece);
        drag(start, start + Vec2{0, 0.6f});
        wait(0.3);
        for (const auto& joint : jigsaw->allConnections)
            if (joint.connected) return joint.part1->name() + " joined " + joint.part2->name();
        return jigsaw->Finished() ? "the jigsaw finished" : "";
    }
};

} // namespace room_puzzle_test
