#pragma once
// The clocks: hands held on their hours, digits tapped on to their faces.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each hand is grabbed and held on an hour mark inside its window.
inline void playAnalogClock(Client& client, const Json& puzzle) {
    for (const Json* hand : e2e::partsOf(puzzle, "ClockHand")) {
        const bool big = e2e::fieldsOf(*hand, "ClockHand").value("kazaljka", std::string("mala")) == "velika";
        const std::string hour = e2e::idOf(std::string("Hour") + (big ? "5" : "0")); // 300 or 90 degrees
        e2e::send(client, "press", e2e::testIdOf(*hand));
        client.Wait(40);
        e2e::send(client, "hold", hour);
        client.Wait(40);
        e2e::send(client, "release", hour);
        client.Wait(200);
    }
}

// Each digit is tapped until it shows its target face.
inline void playDigitalClock(Client& client, const Json& puzzle) {
    for (const Json* digit : e2e::partsOf(puzzle, "ClockDigit")) {
        const Json& f = e2e::fieldsOf(*digit, "ClockDigit");
        const int n = static_cast<int>(f.at("numbers").size());
        const int from = f.value("currentIndex", 0), to = f.value("finishIndex", 0);
        for (int t = ((to - from) % n + n) % n; t > 0; --t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*digit)));
            client.Wait(300); // the keypad block ends 0.2 s after a release
        }
    }
}

} // namespace e2e
