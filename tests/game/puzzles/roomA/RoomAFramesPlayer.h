#pragma once
// The player of the placed KeypadFrame: its solve and its wrong move, worked out from its authored
// data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "game/puzzles/tiles/CycleTile.h"

#include "engine/render/Camera.h"
#include "game/puzzles/roomA/KeypadFrame.h"
#include "game/room/mechanics/KeypadSlot.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace room_puzzle_test {

class RoomAFramesPlayer : public PlacedPuzzleTable<RoomAFramesPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    // Taps each slot and each piece of the frame until it shows what it wants.
    std::string solveFrame(engine::GameObject* o) {
        for (game::KeypadSlot* slot : o->getComponentsInChildren<game::KeypadSlot>()) {
            const int n = slot->SymbolCount();
            if (n == 0 || slot->correctIndex < 0) return slot->gameObject()->name() + " can show no code";
            for (int t = ((slot->correctIndex - slot->currentIndex) % n + n) % n; t > 0; --t) {
                tap(slot->gameObject());
                wait(0.15);
            }
        }
        for (game::CycleTile* piece : o->getComponentsInChildren<game::CycleTile>()) {
            const int n = piece->pictures();
            for (int t = ((piece->finalID - piece->currentID) % n + n) % n; t > 0; --t) {
                tap(piece->gameObject());
                wait(0.1);
            }
            if (!piece->isIDGood()) return piece->gameObject()->name() + " did not step to its target";
        }
        return {};
    }
    // A tap on the frame's body and one step of its first part: neither tells the frame.
    std::string tapTheFrameAndOnePart(engine::GameObject* o) {
        tap(xy(o) + Vec2{0, 1.0f});
        wait(0.2);
        auto* slot = o->getComponentInChildren<game::KeypadSlot>();
        auto* piece = o->getComponentInChildren<game::CycleTile>();
        engine::GameObject* part = slot ? slot->gameObject() : piece ? piece->gameObject() : nullptr;
        if (!part) return "the frame holds no keypad and no pieces";
        const int before = slot ? slot->currentIndex : piece->currentID;
        tap(part);
        wait(0.3);
        const int after = slot ? slot->currentIndex : piece->currentID;
        if (after == before) return part->name() + " did not step";
        return o->getComponent<game::KeypadFrame>()->finished() ? "the frame finished by itself" : "";
    }
};

} // namespace room_puzzle_test
