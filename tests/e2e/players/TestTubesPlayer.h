#pragma once
// The test tubes poured onto their places.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The stopper is tapped away, then the tube of each wanted colour poured on its place.
inline void playTestTubes(Client& client, const Json& puzzle) {
    EXPECT_NO_THROW(client.Tap(e2e::idOf("TubeStopper")));
    client.Wait(300);
    const Json& f = e2e::fieldsOf(puzzle, "Room_G5_TestTubesMinigame");
    const auto tubes = e2e::partsOf(puzzle, "Room_G5_TestTube");
    const auto wanted = f.at("wantedIDs").get<std::vector<int>>();
    for (size_t k = 0; k < wanted.size(); ++k) {
        const auto tube = std::find_if(tubes.begin(), tubes.end(), [&](const Json* t) {
            return e2e::fieldsOf(*t, "Room_G5_TestTube").value("ID", 0) == wanted[k];
        });
        const Json* place = withId(puzzle, f.at("dropPlaces").at(k).at("ref").get<int>());
        ASSERT_TRUE(tube != tubes.end() && place) << "place " << k;
        e2e::send(client, "drag", e2e::testIdOf(**tube), e2e::testIdOf(place->at("children").at(0)));
        settle(client); // it pours with all input off
    }
}

} // namespace e2e
