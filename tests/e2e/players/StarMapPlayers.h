#pragma once
// The star map: each wanted pair of stars joined by a drag.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each wanted pair drawn by a drag from one star to the other.
inline void playStarMap(Client& client, const Json& puzzle, const std::string& mark) {
    std::map<int, std::string> stars;
    for (const Json* star : e2e::partsOf(puzzle, "MapStar"))
        stars[e2e::fieldsOf(*star, "MapStar").value("ID", 0)] = e2e::testIdOf(*star);
    for (const Json& pair : e2e::fieldsOf(puzzle, "StarMapMinigame").at("finalConnections")) {
        const std::string& from = stars.at(static_cast<int>(pair.at(0).get<float>()));
        const std::string& to = stars.at(static_cast<int>(pair.at(1).get<float>()));
        e2e::send(client, "press", from);
        client.Wait(40);
        e2e::send(client, "hold", to);
        client.Wait(40);
        // the last pair solves the map at the hold and the close-up goes: lifted over the room's mark
        const bool open = e2e::errorCodeOf([&] { client.WaitForObject(mark, 1); }) == "<no error>";
        e2e::send(client, "release", open ? mark : to);
        client.Wait(150);
    }
}

} // namespace e2e
