/*
 * Enters combinations by tapping real buttons and fields, which two static lookups find among the
 * puzzle's children. The solves read the target from the puzzle's data, and the wrong moves check
 * how it reacts to a bad entry. An empty string means success.
 */
#pragma once
// The player of the placed ScaleKeypad and ElementLockbox: the solve and the wrong move of each,
// worked out from its authored data, with the reaction its solving input fires and the pictures a
// skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/entry/ElementDisplay.h"
#include "game/puzzles/entry/ElementField.h"
#include "game/puzzles/entry/ElementLockbox.h"
#include "game/puzzles/entry/ScaleKeypad.h"
#include "game/puzzles/entry/ScaleKeypadButton.h"
#include <algorithm>

namespace room_puzzle_test {

class EntryPlayer : public PlacedPuzzleTable<EntryPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";
    static constexpr char kFieldPressed[] = "field_pressed";

    // A button's ID is the index of the digit it turns, and up gives the direction. The result is
    // null when no button matches, which the callers report.
    static engine::GameObject* scaleButton(engine::GameObject* o, int digit, bool up) {
        for (auto* b : o->getComponentsInChildren<game::ScaleKeypadButton>())
            if (b->ID == digit && b->up == up) return b->gameObject();
        return nullptr;
    }
    std::string solveScale(engine::GameObject* o) {
        auto& scale = *o->getComponent<game::ScaleKeypad>();
        for (size_t k = 0; k < scale.finalCombination.size(); ++k) {
            // Adding 10 keeps the remainder from going negative. From 8 to 1 gives 3, so three
            // taps up through 9 and 0; from 1 to 8 gives 7, so 10 - 7 = 3 taps down.
            const int ups = (scale.finalCombination[k] - scale.currentCombination[k] + 10) % 10;
            engine::GameObject* b = scaleButton(o, static_cast<int>(k), ups <= 5);
            if (!b) return "digit " + std::to_string(k) + " has no button";
            for (int t = 0; t < (ups <= 5 ? ups : 10 - ups); ++t) tap(b);
        }
        return scale.currentCombination == scale.finalCombination ? "" : "the row does not show the combination";
    }
    std::string rollADigitPastItsTarget(engine::GameObject* o) {
        auto& scale = *o->getComponent<game::ScaleKeypad>();
        const int before = scale.currentCombination.at(0);
        engine::GameObject* down = scaleButton(o, 0, false);
        if (!down) return "no down button";
        tap(down);
        // Adding 9 modulo 10 is one step down without a negative value: 0 becomes 9 and 5 becomes
        // 4.
        return scale.currentCombination[0] == (before + 9) % 10 ? "" : "the digit did not roll down over 0";
    }

    static engine::GameObject* fieldOf(engine::GameObject* o, game::ElementType type) {
        // The collider check picks a field that a tap can hit, not a display picture with the same
        // type.
        for (auto* f : o->getComponentsInChildren<game::ElementField>())
            if (f->fieldType == type && f->gameObject()->getComponent<engine::Collider2D>()) return f->gameObject();
        return nullptr;
    }
    std::string solveLockbox(engine::GameObject* o) {
        auto& box = *o->getComponent<game::ElementLockbox>();
        for (size_t k = 0; k < 3; ++k) {
            engine::GameObject* f = fieldOf(o, box.solutionBlocks.at(k));
            if (!f) return "no field for symbol " + std::to_string(k);
            tap(f);
        }
        return {};
    }
    std::string enterAWrongTriple(engine::GameObject* o) {
        auto& box = *o->getComponent<game::ElementLockbox>();
        const game::ElementType first = box.solutionBlocks.at(0);
        // The other symbol is chosen to differ from the solution's first, so the triple is wrong
        // at its first place whatever the remaining two are.
        const game::ElementType other = first == game::ElementType::Fire ? game::ElementType::Snow
                                                                          : game::ElementType::Fire;
        for (game::ElementType t : {other, first, first}) tap(fieldOf(o, t));
        if (!box.inputClosed()) return "a wrong triple did not close input";
        // The wait outlasts the half second a wrong triple stays shown, so the wipe and its
        // reaction have happened before they are checked.
        wait(0.6);
        if (box.chosen() != 0) return "the wrong triple was not wiped";
        return heardCount("field_pressed_wrong") == 1 ? "" : "no field_pressed_wrong";
    }
};

} // namespace room_puzzle_test
