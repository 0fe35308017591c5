#pragma once
// The matches: the box tapped open, then a match dragged onto each slot of the pattern.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The matchbox is tapped (it puts the matches in), then a match is dragged
// onto each slot of the first pattern.
inline void playMatches(Client& client, const Json& puzzle) {
    EXPECT_NO_THROW(client.Tap(e2e::idOf("Matchbox")));
    client.Wait(300);
    const auto matches = e2e::partsOf(puzzle, "Room_G4_Match");
    size_t next = 0;
    for (const Json& slot : e2e::fieldsOf(puzzle, "Room_G4_MatchesMinigame").at("firstSolution")) {
        const Json* at = withId(puzzle, slot.at("ref").get<int>());
        ASSERT_TRUE(at && next < matches.size()) << "a slot of the pattern without a match for it";
        e2e::send(client, "drag", e2e::testIdOf(*matches[next++]), e2e::testIdOf(at->at("children").at(0)));
        client.Wait(300); // the match lands
    }
}

} // namespace e2e
