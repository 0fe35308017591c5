#pragma once
// The test tubes poured into the mixer by the recipe.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

inline void playMixerTubes(Client& client, const Json& puzzle) {
    const Json& recipe = fieldsOf(puzzle, "Room_J2_TestTubesMinigame").at("finalMix");
    for (const Json* tube : partsOf(puzzle, "Room_J2_TestTube")) {
        const int id = fieldsOf(*tube, "Room_J2_TestTube").at("ID");
        for (int k = 0; k < recipe.at(static_cast<size_t>(id)).get<int>(); ++k) {
            send(client, "drag", testIdOf(*tube), idOf("Mixer"));
            settle(client); // the poured tube comes back
        }
    }
}

} // namespace e2e
