#pragma once
// The differences: one spot of each.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// One spot of each difference.
inline void playDifferences(Client& client, const Json& puzzle, const std::string& mark) {
    std::set<int> tapped;
    for (const Json* spot : e2e::partsOf(puzzle, "DifferenceSpot"))
        if (tapped.insert(e2e::fieldsOf(*spot, "DifferenceSpot").value("pairingId", 0)).second) {
            if (e2e::errorCodeOf([&] { client.WaitForObject(mark, 1); }) == "<no error>") return;
            EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*spot)));
            client.Wait(100);
        }
}

} // namespace e2e
