#pragma once
// The code locks: the taps of a lock's authored code, or each wheel stepped on to its
// finish face.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

inline void playLock(Client& client, const Json& lock) {
    for (const std::string& id : e2e::codeTaps(lock)) {
        EXPECT_NO_THROW(client.Tap(id)) << id;
        client.Wait(150); // a wheel's step ends
    }
}

// Each wheel is tapped on to its finish face, the way its taps step and
// waiting out each step (the preset variant steps back and queues no taps).
inline void playWheels(Client& client, const Json& lock) {
    for (const Json* wheel : partsOf(lock, "ScrollWheel")) {
        const Json& f = fieldsOf(*wheel, "ScrollWheel");
        const int n = static_cast<int>(f.at("faces").size());
        const int way = f.value("tapDirection", 1) < 0 ? -1 : 1;
        const int steps = ((way * (f.at("finishIndex").get<int>() - f.value("currentIndex", 0))) % n + n) % n;
        tapTimes(client, testIdOf(*wheel), steps, static_cast<int>(f.value("stepSeconds", 0.1f) * 1000) + 150);
    }
}

} // namespace e2e
