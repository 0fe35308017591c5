/*
 * Taps both buttons round to each pair in turn and then taps the mixing field, with left and right
 * carrying the counters over to the next pair.
 */
#pragma once
// The colour mixer: each colour's pair dialled and mixed.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

inline void playMixer(Client& client, const Json& puzzle) {
    int left = 0, right = 0;
    for (const Json* piece : partsOf(puzzle, "Room_H5_ColourPiece")) {
        const std::string name = piece->at("name");
        if (name == "ButtonLeft") left = fieldsOf(*piece, "Room_H5_ColourPiece").value("counter", 0);
        if (name == "ButtonRight") right = fieldsOf(*piece, "Room_H5_ColourPiece").value("counter", 0);
    }
    const int pairs[4][2] = {{1, 2}, {1, 3}, {0, 3}, {0, 1}}; // blue, purple, orange, green
    for (const auto& pair : pairs) {
        // The counters wrap at four: from {1, 3} to {0, 3} is three left taps and no right ones.
        tapTimes(client, idOf("ButtonLeft"), ((pair[0] - left) % 4 + 4) % 4);
        tapTimes(client, idOf("ButtonRight"), ((pair[1] - right) % 4 + 4) % 4);
        left = pair[0];
        right = pair[1];
        tapTimes(client, idOf("MixingField"), 1);
    }
}

} // namespace e2e
