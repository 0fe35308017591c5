#pragma once
// The cogs, each tapped round to its solution quarter.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each cog tapped round to its solution quarter.
inline void playCogs(Client& client, const Json& puzzle) {
    for (const Json* cog : e2e::partsOf(puzzle, "AnimalCog")) {
        const Json& f = e2e::fieldsOf(*cog, "AnimalCog");
        for (int t = ((f.value("solutionIndex", 0) - f.value("currentIndex", 0)) % 4 + 4) % 4; t > 0; --t) {
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*cog)));
            client.Wait(350); // the quarter turn ends
        }
    }
}

} // namespace e2e
