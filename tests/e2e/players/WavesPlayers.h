#pragma once
// The radio waves: both knobs turned until wave B meets wave A.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each knob grabbed at its handle and held on its ticks (15 degrees apart)
// until its value is within reach of the target wave's.
inline void playRadioWaves(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "RadioWavesMinigame");
    const float turns[] = {(f.at("frequencyA").get<float>() - f.value("frequencyB", 2.0f)) / 0.005f,
                           (f.value("amplitudeB", 0.5f) - f.at("amplitudeA").get<float>()) / 0.005f};
    const char* knobs[] = {"RadioFrequencyKnob", "RadioAmplitudeKnob"};
    for (int k = 0; k < 2; ++k) {
        const int steps = static_cast<int>(std::lround(turns[k] / 15));
        send(client, "press", idOf(std::string(knobs[k]) + "Handle"));
        for (int s = 1; s <= std::abs(steps); ++s) {
            client.Wait(40);
            send(client, "hold", idOf(std::string(knobs[k]) + "Tick" + std::to_string(((steps > 0 ? s : -s) + 24) % 24)));
        }
        send(client, "release", idOf(std::string(knobs[k]) + "Tick" + std::to_string((steps + 24) % 24)));
        client.Wait(100);
    }
    client.Wait(1400); // wave B glides onto wave A
}

} // namespace e2e
