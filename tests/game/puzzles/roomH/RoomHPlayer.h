/*
 * Plays three puzzles through simulated taps and turns and reads the outcome from their
 * components. Each solve or wrong move takes the opened puzzle's object and returns an empty
 * string on success, or a sentence saying what went wrong. The design table holds pointers to
 * these methods, so they share one signature. The small helpers turn a knob or step a button to a
 * wanted state, starting from the state they find.
 */
#pragma once
// The player of the placed Room_H4_GramophoneMinigame, Room_H5_ColourMixerMinigame and
// Room_H5_FuseBoxMinigame: the solve and the wrong move of each, worked out from its authored data,
// with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/roomH/Room_H4_GramophoneMinigame.h"
#include "game/puzzles/roomH/Room_H5_ColourMixerMinigame.h"
#include "game/puzzles/roomH/Room_H5_FuseBoxMinigame.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace room_puzzle_test {

class RoomHPlayer : public PlacedPuzzleTable<RoomHPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kPieceRelease[] = "PieceRelease";

    // Turns the knob (which points at the finger) to `degrees` and lets go.
    void turnKnob(game::Room_H4_GramophoneKnob& knob, float degrees) {
        // The finger starts at the knob's present angle, so touching it causes no jump. The last
        // argument of turn is the amount to turn, not the end angle: from 0 to 310 it is -50.
        const float from = knob.Angle();
        turn(xy(knob.gameObject()), 0.8f, from, shorter(from, degrees));
    }
    std::string solveGramophone(engine::GameObject* o) {
        game::Room_H4_GramophoneKnob& knob = *o->getComponentInChildren<game::Room_H4_GramophoneKnob>();
        // Each release enters one mark, and the third completes a group of three, which is then
        // judged as a whole.
        for (float mark : {55.0f, 0.0f, 310.0f}) turnKnob(knob, mark);
        return failed(knob.solved(), "red, yellow, blue did not solve the knob");
    }
    std::string enterTheMarksInAWrongOrder(engine::GameObject* o) {
        game::Room_H4_GramophoneKnob& knob = *o->getComponentInChildren<game::Room_H4_GramophoneKnob>();
        // The same three marks with the first two swapped, so only the order can make the knob
        // refuse them.
        for (float mark : {0.0f, 55.0f, 310.0f}) turnKnob(knob, mark);
        if (knob.solved()) return "yellow, red, blue solved the knob";
        if (knob.zelena1->activeSelf() || knob.zelena2->activeSelf() || knob.zelena3->activeSelf())
            return "a lamp stays lit after three wrong marks";
        // A wrong group has to leave no trace, or the next three marks would be judged out of
        // step.
        return failed(knob.counter == 0 && knob.entries().empty(), "the entry did not start again");
    }

    // The button's counter runs through 0 to 3 and wraps, so at most three taps reach any colour,
    // as from 1 over 2 and 3 to 0. The bound ends the loop if taps stop having an effect.
    static void tapUntil(RoomHPlayer& t, game::Room_H5_ColourPiece& button, int colour) {
        for (int k = 0; k < 4 && button.counter != colour; ++k) t.tap(button.gameObject());
    }
    void mixAndConfirm(game::Room_H5_ColourMixerMinigame& mixer, int left, int right) {
        // Both colours are set before the field is tapped, because the tap on the field confirms
        // whatever mixture shows at that moment.
        tapUntil(*this, *mixer.ButtonLeft, left);
        tapUntil(*this, *mixer.ButtonRight, right);
        tap(mixer.PresekStanje->gameObject());
    }
    std::string solveMixer(engine::GameObject* o) {
        auto& mixer = *o->getComponent<game::Room_H5_ColourMixerMinigame>();
        // The lamps light only in this order. From one pair to the next the buttons keep their
        // colours, so the second pair needs a tap on the right button only.
        const int pairs[4][2] = {{1, 2}, {1, 3}, {0, 3}, {0, 1}}; // blue, purple, orange, green
        for (int k = 0; k < 4; ++k) {
            mixAndConfirm(mixer, pairs[k][0], pairs[k][1]);
            // The counter is the number of lit lamps, so it is 1 after the first pair, when k is
            // 0.
            if (mixer.counter != k + 1) return "lamp " + std::to_string(k) + " did not light";
        }
        return {};
    }
    std::string confirmTheGreenMixtureFirst(engine::GameObject* o) {
        auto& mixer = *o->getComponent<game::Room_H5_ColourMixerMinigame>();
        // Colours 0 and 1 make green, the mixture of the last lamp, while the first lamp still
        // waits for blue.
        mixAndConfirm(mixer, 0, 1);
        if (mixer.counter != 0 || mixer.bulb4green->activeSelf()) return "green lit before blue";
        return failed(mixer.colorCheck(), "the confirmation of the wrong mixture was not kept pending");
    }

    std::string solveFuses(engine::GameObject* o) {
        auto& box = *o->getComponent<game::Room_H5_FuseBoxMinigame>();
        for (int colour = 1; colour <= 3; ++colour) {
            // The terminals are gathered before the first tap, since connecting a pair switches
            // its objects off.
            std::vector<engine::GameObject*> pair;
            for (const auto& h : box.allPieces)
                if (h->ID == colour) pair.push_back(h->gameObject());
            for (engine::GameObject* terminal : pair) tap(terminal);
            if (pair.front()->activeSelf()) return "a connected terminal stays in the box";
        }
        return {};
    }
    std::string tapTwoColours(engine::GameObject* o) {
        auto& box = *o->getComponent<game::Room_H5_FuseBoxMinigame>();
        game::Room_H5_FuseTerminal& a = *box.allPieces.at(0);
        game::Room_H5_FuseTerminal* b = nullptr;
        // Ends with the last terminal of another colour than the first, so the box must hold at
        // least two colours.
        for (const auto& h : box.allPieces)
            if (h->ID != a.ID) b = h.get();
        tap(a.gameObject());
        // The first child of a terminal is its highlight, on only while the terminal is selected.
        if (!a.gameObject()->child(0)->activeSelf()) return "the selected terminal shows no highlight";
        tap(b->gameObject());
        if (box.redWireConect->activeSelf() || box.greenWireConect->activeSelf() || box.blueWireConect->activeSelf())
            return "two colours connected a wire";
        // The mismatched second tap drops the selection: colour 0 stands for none, and the
        // highlight goes out with it.
        return failed(box.selectedColour() == 0 && !a.gameObject()->child(0)->activeSelf(),
                      "the selection was not cleared");
    }
};

} // namespace room_puzzle_test
