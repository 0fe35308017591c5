#pragma once
// The lens row: each lens tapped on to its state.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each lens tapped until it shows its target state, a turn at a time.
inline void playLenses(Client& client, const Json& puzzle) {
    for (const Json* lens : e2e::partsOf(puzzle, "Lens")) {
        const Json& f = e2e::fieldsOf(*lens, "Lens");
        for (int t = ((f.value("finalID", 0) - f.value("currentID", 0)) % 6 + 6) % 6; t > 0; --t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*lens)));
            client.Wait(450);
        }
    }
}

} // namespace e2e
