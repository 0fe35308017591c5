#pragma once
// The player of the placed Room_R2_PigPenController: its solve and its wrong move, worked out from
// its authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/mirrors/Room_R2_MirrorMG.h"
#include "game/puzzles/mirrors/Room_R2_PigPenController.h"
#include <functional>

namespace room_puzzle_test {

class PigPenPlayer : public PlacedPuzzleTable<PigPenPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";
    using Room_R2_PigPenController = game::Room_R2_PigPenController;
    using Room_R2_PigPenRotatePiece = game::Room_R2_PigPenRotatePiece;
    static engine::GameObject* dialOf(const Room_R2_PigPenController& pen, bool reset = false) {
        for (Room_R2_PigPenRotatePiece* p : pen.gameObject()->getComponentsInChildren<Room_R2_PigPenRotatePiece>())
            if (p->limitAngles == reset) return p->gameObject();
        return nullptr;
    }
    // Which children of a slot show: 0 the cursor, k + 1 the symbol of letter k.
    static std::vector<size_t> shown(const engine::GameObject* slot) {
        std::vector<size_t> on;
        for (size_t c = 0; c < slot->childCount(); ++c)
            if (slot->child(c)->activeSelf()) on.push_back(c);
        return on;
    }

    // The dial turned by the finger to the letter's position and let go; the snap waited out.
    void write(Room_R2_PigPenController& pen, int letter) {
        engine::GameObject* dial = dialOf(pen);
        const float at = game::puzzle::zAngle(*dial);
        const float to = static_cast<float>(letter) * Room_R2_PigPenController::kStepDegrees;
        turn(xy(dial), 0.6f, 90 + at, game::puzzle::shorterTurn(at, to));
        wait(0.3);
    }
    std::string solvePigPen(engine::GameObject* o) {
        auto& pen = *o->getComponent<Room_R2_PigPenController>();
        for (int letter : pen.correctLetter) write(pen, letter);
        return pen.solved() ? "" : "the word did not finish the dial";
    }
    // The dial tapped six times where it stands: letter 0 six times, wrong from the second on.
    std::string writeAWrongWord(engine::GameObject* o) {
        auto& pen = *o->getComponent<Room_R2_PigPenController>();
        for (int k = 0; k < 6; ++k) {
            tap(dialOf(pen));
            wait(0.3);
        }
        if (!pen.restarting) return "the wrong word is not wiped";
        wait(0.4);
        if (pen.currentIndex != 0 || !pen.currentLetter.empty()) return "the slots were not wiped";
        return shown(pen.PigPenSlots[0].get()) == std::vector<size_t>{0} ? "" : "slot 0 does not show its cursor alone";
    }
};

} // namespace room_puzzle_test
