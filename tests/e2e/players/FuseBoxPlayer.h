#pragma once
// The fuse box: the terminals of each colour in turn.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

inline void playFuses(Client& client, const Json& puzzle) {
    for (int colour = 1; colour <= 3; ++colour)
        for (const Json* terminal : partsOf(puzzle, "Room_H5_FuseTerminal"))
            if (fieldsOf(*terminal, "Room_H5_FuseTerminal").at("ID") == colour) tapTimes(client, testIdOf(*terminal), 1);
}

} // namespace e2e
