#pragma once
// The conveyor picture: the pieces dropped on its entry in order.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The pieces dropped on the entry from the one wanted furthest along down to the one wanted on the entry.
inline void playConveyor(Client& client, const Json& puzzle) {
    std::map<int, std::string> ids;
    e2e::collectIds(puzzle, ids);
    const std::string entry = refId(ids, e2e::fieldsOf(puzzle, "ConveyorPicture").at("startPos"));
    std::map<int, std::string> byFinal;
    for (const Json* p : e2e::partsOf(puzzle, "ConveyorPiece"))
        byFinal[e2e::fieldsOf(*p, "ConveyorPiece").value("finalId", 0)] = e2e::testIdOf(*p);
    for (auto it = byFinal.rbegin(); it != byFinal.rend(); ++it) {
        e2e::send(client, "drag", it->second, entry);
        client.Wait(700);
    }
}

} // namespace e2e
