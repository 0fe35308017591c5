/*
 * Types letters on the typewriter by pressing one left and one right key and waiting out the
 * writing. needlesOf turns a letter back into its pair of needles by searching LetterOf, so the
 * numbering is kept in one place. The solve types the authored word slot by slot, while the wrong
 * move follows one wrong letter until the line is clear again.
 */
#pragma once
// The player of the placed TypewriterMinigame: its solve and its wrong move, worked out from its
// authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/typewriter/TypewriterMinigame.h"
#include <cmath>
#include <functional>
#include <set>

namespace room_puzzle_test {

class TypewriterPlayer : public PlacedPuzzleTable<TypewriterPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceRelease[] = "pieceRelease";
    using TypewriterMinigame = game::TypewriterMinigame;

    static TypewriterMinigame& typewriterOf(engine::GameObject* o) { return *o->getComponent<TypewriterMinigame>(); }
    static engine::GameObject* key(const TypewriterMinigame& tw, int index) {
        return tw.buttons.at(static_cast<size_t>(index))->gameObject();
    }
    static float tilt(const TypewriterMinigame& tw, int needle) {
        const float z = game::puzzle::zAngle(*tw.kazaljke.at(static_cast<size_t>(needle)).get());
        // Brings the angle into the range above -180 up to 180, so a needle tilted to the right
        // reads as -40 and not 320.
        return z > 180 ? z - 360 : z;
    }
    // The left and right needle that make `letter`.
    static std::pair<int, int> needlesOf(int letter) {
        for (int l = 0; l < 5; ++l)
            for (int r = 0; r < 5; ++r)
                if (TypewriterMinigame::LetterOf(l, r) == letter) return {l, r};
        // No pair makes a letter outside 0 to 19, so callers need a valid number before they index
        // keys with the result.
        return {-1, -1};
    }
    void type(TypewriterMinigame& tw, int letter) {
        const auto [l, r] = needlesOf(letter);
        tap(key(tw, l));
        tap(key(tw, 5 + r));
        // Covers the tilt, the check and the carriage's move to the next slot, which
        // solveTypewriter expects to be over.
        wait(1.0);
    }
    std::string solveTypewriter(engine::GameObject* o) {
        TypewriterMinigame& tw = typewriterOf(o);
        for (size_t s = 0; s < tw.finalLettersList.size(); ++s) {
            if (tw.mainKazaljka->ID != static_cast<int>(s)) return "the carriage is not at slot " + std::to_string(s);
            type(tw, tw.finalLettersList[s]);
        }
        return {};
    }
    std::string typeAWrongFirstLetter(engine::GameObject* o) {
        TypewriterMinigame& tw = typewriterOf(o);
        const auto [l, r] = needlesOf((tw.finalLettersList.at(0) + 1) % 20);
        tap(key(tw, l));
        tap(key(tw, 5 + r));
        // Falls while the letter is being checked: it is already in the line, but not yet judged
        // and cleared.
        wait(0.15);
        if (!tw.writing()) return "input stayed open while the letter was written";
        if (tw.lettersID()[0] < 0) return "no letter was written";
        wait(1.0);
        if (tw.writing()) return "input stayed closed";
        for (int id : tw.lettersID())
            if (id != -1) return "the wrong letter did not clear the line";
        return tw.mainKazaljka->ID == 0 ? "" : "the carriage is not back at slot 0";
    }
    static Pictures none(engine::GameObject*) { return {nullptr, nullptr}; }
};

} // namespace room_puzzle_test
