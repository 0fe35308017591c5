#pragma once
// The sorting box: pieces tapped to the front, the one wanted last first.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The piece wanted last is tapped to the front first, and so on to the one wanted first.
inline void playSortingBox(Client& client, const Json& puzzle) {
    std::map<int, std::string> byWanted;
    for (const Json* piece : partsOf(puzzle, "Room_I3_BoxPiece"))
        byWanted[fieldsOf(*piece, "Room_I3_BoxPiece").at("finalID")] = testIdOf(*piece);
    for (auto it = byWanted.rbegin(); it != byWanted.rend(); ++it) {
        EXPECT_NO_THROW(client.Tap(it->second));
        client.Wait(1400);
    }
}

} // namespace e2e
