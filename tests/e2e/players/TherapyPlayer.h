#pragma once
// The therapy device's knob, turned for each wheel.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The knob is held on its ticks, 15 degrees at a time, turning the needle a
// tenth as far: first the left wheel into its window, then, the switch
// flipped, the right one.
inline void playTherapy(Client& client, const Json& puzzle) {
    const Json* knob = partsOf(puzzle, "Room_I2_TherapyKnob").at(0);
    const Json& f = fieldsOf(*knob, "Room_I2_TherapyKnob");
    const float low = f.at("minKazaljkaAngle"), high = f.at("maxKazaljkaAngle");
    float needle = 0, at = 0;
    for (const float mapped : {254.0f, 327.5f}) {
        const int steps = static_cast<int>(std::lround(10 * (low + mapped / 360 * (high - low) - needle) / 15));
        send(client, "press", testIdOf(*knob));
        for (int k = 1; k <= steps; ++k) {
            client.Wait(40);
            send(client, "hold", idOf("TherapyTick" + std::to_string(static_cast<int>(e2e::wrap(at + 15.0f * static_cast<float>(k))))));
        }
        client.Wait(40);
        send(client, "release", testIdOf(*knob));
        at = e2e::wrap(at + 15.0f * static_cast<float>(steps));
        needle += 1.5f * static_cast<float>(steps);
        client.Wait(200);
        if (mapped < 300) tapTimes(client, idOf("TherapySwitch"), 1);
    }
}

} // namespace e2e
