#pragma once
// The slot puzzles: each piece dragged onto its own slot or target.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each loose piece is dragged onto its own slot.
inline void playSlots(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    for (const Json* piece : partsOf(puzzle, "SlotPiece")) {
        const int slot = fieldsOf(*piece, "SlotPiece").at("finalID");
        send(client, "drag", testIdOf(*piece), idOf(name + "Slot" + std::to_string(slot)));
        client.Wait(300);
    }
}

// Each card dragged onto its own slot.
inline void playSlotCards(Client& client, const Json& puzzle) {
    for (const Json* card : e2e::partsOf(puzzle, "SlotPiece")) {
        const Json* slot = e2e::withId(puzzle, e2e::fieldsOf(*card, "SlotPiece").at("correctTriggerPos").at("ref"));
        ASSERT_TRUE(slot) << card->at("name") << " has no slot";
        e2e::send(client, "drag", e2e::testIdOf(*card), e2e::testIdOf(*slot));
        client.Wait(300);
    }
}

// Each piece dragged onto its own target.
inline void playSnapSlots(Client& client, const Json& puzzle) {
    std::map<int, std::string> ids;
    collectIds(puzzle, ids);
    const Json& targets = fieldsOf(puzzle, "SnapSlotPuzzle").at("targets");
    for (const Json* piece : partsOf(puzzle, "SnapPiece")) {
        const size_t target = fieldsOf(*piece, "SnapPiece").at("finalID").get<size_t>();
        send(client, "drag", testIdOf(*piece), ids.at(targets.at(target).at("ref").get<int>()));
        client.Wait(500); // the piece glides onto it
    }
}

} // namespace e2e
