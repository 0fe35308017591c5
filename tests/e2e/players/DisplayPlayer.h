#pragma once
// The display: each field that differs from the solution toggled.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each field that differs from the solution toggled once.
inline void playDisplay(Client& client, const Json& puzzle) {
    for (const Json* field : e2e::partsOf(puzzle, "DisplayField")) {
        const Json& f = e2e::fieldsOf(*field, "DisplayField");
        if (f.value("fieldSeleceted", false) == f.value("solutionState", false)) continue;
        EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*field)));
        client.Wait(100);
    }
}

} // namespace e2e
