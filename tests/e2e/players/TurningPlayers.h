#pragma once
// The turning dials, discs and stepping pieces, each tapped on to its solution.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each dial (or disc) tapped on to its solution, a turn at a time.
inline void playTurningDials(Client& client, const Json& puzzle) {
    for (const Json* dial : partsOf(puzzle, "TurningDial")) {
        const Json& f = fieldsOf(*dial, "TurningDial");
        const int states = f.value("states", 8);
        tapTimes(client, testIdOf(*dial), ((f.value("finalID", 0) - f.value("currentID", 0)) % states + states) % states,
                 350);
    }
}

inline void playSteppingPieces(Client& client, const Json& puzzle) {
    for (const Json* piece : partsOf(puzzle, "SteppingPiece")) {
        const Json& f = fieldsOf(*piece, "SteppingPiece");
        const int n = static_cast<int>(f.at("customPositions").size());
        tapTimes(client, testIdOf(*piece), ((f.value("finalID", 0) - f.value("currentID", 0)) % n + n) % n, 350);
    }
}

} // namespace e2e
