#pragma once
// The radio's slider, released on each station of every pattern.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each release of the slider on a station is one entry: every pattern is entered in turn.
inline void playRadioStations(Client& client, const Json& puzzle) {
    for (const Json& pattern : fieldsOf(puzzle, "Room_J3_RadioMinigame").at("memortPattern"))
        for (int station : pattern.at("memoryPatternArray")) {
            send(client, "drag", idOf("RadioSlider"), idOf("Station" + std::to_string(station)));
            client.Wait(300);
        }
}

} // namespace e2e
