/*
 * Plays the headphones puzzle by tapping plugs and sockets looked up by kind and pair number, and
 * gives desk tests the means to open the desk and read its lamps. Both moves return an empty
 * string when all went as expected, otherwise a sentence naming what failed. They judge by the
 * controller's slots and selection after the taps, not by reactions.
 */
#pragma once
// The player of the placed Room_S2_HeadphonesController: its solve and its wrong move, worked out
// from its authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/desk/Room_S2_DeskController.h"
#include "game/puzzles/desk/Room_S2_HeadphonesController.h"

namespace room_puzzle_test {

class DeskPlayer : public PlacedPuzzleTable<DeskPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kFirstPair[] = "HeadphonesSlot_0_done";

    // A plug and its socket share one ID, so both kind and number must match; null means the pair
    // lacks that piece.
    static engine::GameObject* cable(engine::GameObject* o, bool plug, int pair) {
        for (game::Room_S2_HeadphoneCable* c : o->getComponentsInChildren<game::Room_S2_HeadphoneCable>())
            if (c->main == plug && c->ID == pair) return c->gameObject();
        return nullptr;
    }
    std::string solveHeadphones(engine::GameObject* o) {
        auto& headphones = *o->getComponent<game::Room_S2_HeadphonesController>();
        for (size_t n = 0; n < headphones.allSlots.size(); ++n) {
            engine::GameObject* plug = cable(o, true, static_cast<int>(n));
            engine::GameObject* socket = cable(o, false, static_cast<int>(n));
            if (!plug || !socket) return "pair " + std::to_string(n) + " lacks a plug or a socket";
            tap(plug);
            tap(socket);
            // Checked after each pair, so the message names the first one that failed.
            if (headphones.allSlots[n] != true) return "pair " + std::to_string(n) + " did not join";
        }
        return {};
    }
    // Needs plugs 0 and 1's socket to exist: plug 0 goes to socket 1, after which no slot may be
    // true.
    std::string plugIntoAnotherSocket(engine::GameObject* o) {
        auto& headphones = *o->getComponent<game::Room_S2_HeadphonesController>();
        tap(cable(o, true, 0));
        tap(cable(o, false, 1));
        if (std::find(headphones.allSlots.begin(), headphones.allSlots.end(), true) != headphones.allSlots.end())
            return "a pair joined";
        return headphones.selected.get() == cable(o, true, 0)->getComponent<game::Room_S2_HeadphoneCable>()
                   ? ""
                   : "the plug is no longer selected";
    }

    engine::GameObject* openDesk() {
        for (const Placed& p : placedPuzzles([](const std::string& t) { return t == "Room_S2_DeskController"; })) {
            EXPECT_EQ(p.room, "S2");
            return open(p);
        }
        // Callers must test for null, as the recorded failure does not stop them.
        ADD_FAILURE() << "no room holds the desk";
        return nullptr;
    }
    // Depth first, parent before children, so the first match wins among equal names.
    static engine::GameObject* named(engine::GameObject* under, const std::string& name) {
        if (under->name() == name) return under;
        for (size_t k = 0; k < under->childCount(); ++k)
            if (engine::GameObject* found = named(under->child(k), name)) return found;
        return nullptr;
    }
    static bool lit(const engine::GameObject* lamp) { return lamp->child(1)->activeSelf(); }
};

} // namespace room_puzzle_test
